/*
 * Looks up how a bonus type is displayed and turns its values into text, either plain or relative
 * to a base.
 */
#include "ui/generators/GeneratorBonusSettings.h"

#include "meta/formats/Formats.h"
#include "platform/di/Container.h"

#include <cmath>

#include <fmt/format.h>

namespace ui {

const BonusData& GeneratorBonusSettings::GetBonusData(const std::string& id) const
{
    for (const auto& bonus : bonuses)
        if (bonus.id == id) return bonus;
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const BonusData none{};
    return none;
}

std::string GeneratorBonusSettings::FormatValue(const std::string& id, float value, bool superscript) const
{
    switch (GetBonusData(id).format) {
    case BonusFormat::NUMBER_WITH_SIGN: return meta::Formats::ToBonusFormat(value, true);
    case BonusFormat::SIMPLE_NUMBER: return meta::Formats::ToBonusFormat(value, false);
    case BonusFormat::PERCENTAGE: return meta::Formats::ToBonusPercentageFormat(value, superscript);
    }
    return fmt::format("{}", value);
}

std::string GeneratorBonusSettings::FormatRelativeValue(float baseValue, float value, bool superscript) const
{
    // A value of 3 against a base of 2 gives 0.5, while 0 against 0 gives NaN and is replaced by
    // 0.
    const float ratio = value / baseValue - 1.0f;
    return meta::Formats::ToBonusPercentageFormat(std::isfinite(ratio) ? ratio : 0.0f, superscript);
}

void GeneratorBonusSettingsInstaller::InstallBindings(platform::di::Container& container)
{
    // The container receives the address of a member, so this installer must outlive every use of
    // the binding.
    container.Bind<GeneratorBonusSettings>().FromInstance(&_settings);
}

} // namespace ui
