/*
 * Shows what a generator's bonus is now and what the next level would make it. SetData stores the
 * generator and picks the icon or the max-level marker; Refresh then computes both values and
 * writes the labels when they changed. GetMultiplier is the overridable source of the values,
 * which the vehicle variant answers from its unit's deposit. Services are optional, so the code
 * falls back when one was not injected.
 */
#include "ui/generators/BonusWidget.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/globals/IGlobalsService.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "scene/units/IUnitSystem.h"
#include "server/assets/AssetProvider.h"
#include "platform/sdk/SpriteAssets.h"
#include "ui/generators/GeneratorBonusSettings.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <algorithm>
#include <cctype>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;

namespace generators_detail {

// Without a provider the name itself is taken as the sprite. On a failed lookup it logs, returns
// false and leaves sprite untouched, so callers must check the result before using it.
bool ResolveSprite(server::assets::IAssetProvider* provider, const std::string& name, std::string& sprite)
{
    if (!provider) {
        sprite = name;
        return true;
    }
    auto resolved = provider->ProvideResourceByName<platform::sdk::Sprite>(name, false);
    if (!resolved) {
        kernel::Debug::LogError("#UI# No sprite \"" + name + "\" for a generator card");
        return false;
    }
    sprite = resolved->name;
    return true;
}

} // namespace generators_detail

namespace {

std::string Upper(std::string text)
{
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

platform::di::NeedList BonusWidget::Needs()
{
    return {Need::Optional<server::assets::IAssetProvider>(), Need::Optional<GeneratorBonusSettings>(),
            Need::Optional<game::IGlobalsService>()};
}

void BonusWidget::Inject(platform::di::Container& container)
{
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
    _bonusSettings = container.TryResolve<GeneratorBonusSettings>();
    _globals = container.TryResolve<game::IGlobalsService>();
}

void BonusWidget::SetData(game::generators::IGeneratorController* controller)
{
    generator = controller;
    // Forgetting the shown values makes the next Refresh write the labels even if the new
    // generator has the same numbers.
    _hasShown = false;
    const auto model = generator ? generator->GeneratorBaseModel() : nullptr;
    const std::string bonusType = model && model->generatorStaticModel ? model->generatorStaticModel->bonusType : "";
    // The comparison ignores case, so "MaxLevel" in a record matches as well as "MAXLEVEL".
    _isMaxLevelType = Upper(bonusType) == MAX_LEVEL_TYPE;
    SetShown(_maxLevel, _isMaxLevelType);
    SetShown(_icon, !_isMaxLevelType);
    if (_isMaxLevelType) return;
    if (auto* icon = _icon.get()) {
        const std::string name = _bonusSettings ? _bonusSettings->GetBonusData(bonusType).icon : std::string();
        std::string sprite;
        if (!name.empty() && generators_detail::ResolveSprite(_assetProvider.get(), name, sprite)) icon->spriteName = sprite;
    }
}

float BonusWidget::GetMultiplier(int level)
{
    const auto calculator = generator ? generator->GeneratorCalculator() : nullptr;
    return calculator ? calculator->GetTotalBonusForLevel(level) : 0.0f;
}

// The non-relative path dereferences the generator, its model and its static record unchecked;
// Refresh verifies all three before calling.
std::string BonusWidget::Format(float value, bool relative, bool superscript, float base) const
{
    // An empty settings object stands in for missing settings: no type has a record there, so
    // values print as plain numbers.
    static const GeneratorBonusSettings noSettings;
    const GeneratorBonusSettings& settings = _bonusSettings ? *_bonusSettings : noSettings;
    if (relative) return settings.FormatRelativeValue(base, value, superscript);
    const auto model = generator->GeneratorBaseModel();
    return settings.FormatValue(model->generatorStaticModel->bonusType, value, superscript);
}

void BonusWidget::Refresh()
{
    if (!generator) return;
    const auto model = generator->GeneratorBaseModel();
    const auto calculator = generator->GeneratorCalculator();
    if (!model || !model->generatorStaticModel || !calculator) return;
    const auto& record = *model->generatorStaticModel;
    const int level = generator->Level();
    const bool atMax = generator->IsAtMaxLevel();

    // These two bonus types take their base from a global value instead of the calculator, and are
    // always printed as a relative percentage.
    const char* global = record.bonusType == "WaterToFireRatio" ? GLOBAL_FIRE_EXTINGUISH_SPEED
                         : record.bonusType == "WaterTransfer"  ? GLOBAL_WATER_TRANSFER_SPEED
                                                                : nullptr;
    float current = 0.0f, next = 0.0f, base = 0.0f;
    bool relative = false, superscript = _superscriptPercent;
    if (global) {
        base = _globals ? static_cast<float>(_globals->GetFloat(global)) : 0.0f;
        // With bonusPerLevel 0.1, base 2 and level 3, current is 2.3 and next is 2.4; relative to
        // the base they become 0.15 and 0.2.
        current = record.bonusPerLevel * static_cast<float>(level) + base;
        next = atMax ? current : record.bonusPerLevel * static_cast<float>(level + 1) + base;
        relative = true;
        superscript = true;
    } else {
        SetShown(_iconNext, !atMax);
        SetShown(_nextLabel, !atMax);
        current = GetMultiplier(level);
        // At the maximum level next repeats current, so no value is asked for a level past the
        // last one.
        next = atMax ? current : GetMultiplier(level + 1);
        relative = _bonusSettings && _bonusSettings->IsRelative(record.bonusType);
        base = calculator->GetBaseBonus();
    }
    // Exact float comparison is enough, since unchanged inputs give identical results. _hasShown
    // is needed because a real first value of 0 would equal the initial fields and never be
    // written.
    if (_hasShown && current == _shownCurrent && next == _shownNext) return;
    _hasShown = true;
    _shownCurrent = current;
    _shownNext = next;
    SetLabel(_currentLabel, Format(current, relative, superscript, base));
    SetLabel(_nextLabel, Format(next, relative, superscript, base));
}

platform::di::NeedList VehicleBonusWidget::Needs()
{
    platform::di::NeedList needs = BonusWidget::Needs();
    needs.push_back(Need::Optional<scene::IUnitSystem>());
    return needs;
}

void VehicleBonusWidget::Inject(platform::di::Container& container)
{
    BonusWidget::Inject(container);
    _unitsSystem = container.TryResolve<scene::IUnitSystem>();
}

void VehicleBonusWidget::SetData(game::generators::IGeneratorController* controller)
{
    // This has to run before the base call, which overwrites generator and would make the
    // comparison always equal. Setting the same generator again keeps the unit already found.
    if (controller != generator) _unit.reset();
    BonusWidget::SetData(controller);
}

float VehicleBonusWidget::GetMultiplier(int level)
{
    if (!generator) return 0.0f;
    // The unit is looked up on first use and then kept. While none is found the search repeats on
    // each call, so a unit that appears later is still picked up.
    if (!_unit && _unitsSystem) {
        const auto model = generator->GeneratorBaseModel();
        if (!model) return 0.0f;
        const std::string& id = model->id;
        _unit = _unitsSystem->FindFirst([&id](const scene::UnitController& unit) { return unit.AssociatedGeneratorId() == id; });
    }
    // A missing unit or one without a deposit counts as a capacity of 0.
    return _unit && _unit->Deposit ? _unit->Deposit->GetCapacityAtLevel(level) : 0.0f;
}

} // namespace ui
