#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <string>
#include <vector>

namespace ui {

enum class BonusFormat { NUMBER_WITH_SIGN = 0, SIMPLE_NUMBER = 1, PERCENTAGE = 2 };

// How the cards print one bonus type of the balance, and its icon.
struct BonusData {
    std::string id;
    std::string icon;
    BonusFormat format = BonusFormat::SIMPLE_NUMBER;
    bool isRelative = false;

    static void JsonFields(platform::json::FieldList<BonusData>& f)
    {
        f.Field("id", &BonusData::id);
        f.Field("icon", &BonusData::icon);
        f.Field("format", &BonusData::format);
        f.Field("isRelative", &BonusData::isRelative);
    }
};

class GeneratorBonusSettings {
public:
    std::vector<BonusData> bonuses;

    // A type without a record prints as a plain number, is not relative and has no icon.
    const BonusData& GetBonusData(const std::string& id) const;
    bool IsRelative(const std::string& id) const { return GetBonusData(id).isRelative; }
    std::string FormatValue(const std::string& id, float value, bool superscript) const;
    // value against base as a percentage change; a base of 0 reads as no change rather than infinity.
    std::string FormatRelativeValue(float baseValue, float value, bool superscript) const;

    static void JsonFields(platform::json::FieldList<GeneratorBonusSettings>& f)
    {
        f.Field("bonuses", &GeneratorBonusSettings::bonuses);
    }
};

// Binds its inline record as the one set of bonus settings of the game.
class GeneratorBonusSettingsInstaller : public platform::di::MonoInstaller {
public:
    GeneratorBonusSettings _settings;

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<GeneratorBonusSettingsInstaller>& f)
    {
        f.Field("_settings", &GeneratorBonusSettingsInstaller::_settings);
    }
};

} // namespace ui
