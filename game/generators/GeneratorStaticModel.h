#pragma once

#include "game/idle/IdleGeneratorStaticModel.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::generators {

// The balance record of a generator as the game-data bundle holds it.
struct GeneratorStaticModel : idle::IdleGeneratorStaticModel {
    std::string type;                          // an eGeneratorType name, e.g. "Truck"
    int32_t districtNumber = 0;                // from 1; 0 or less for a global generator
    std::vector<std::string> visualByTier;     // icon name per tier
    float baseBonus = 0.f;
    float bonusPerLevel = 0.f;
    std::string bonusType;                     // "MaxLevel" marks a research that caps vehicle levels
    std::vector<std::string> requiredGeneratorsIds;
    std::vector<int32_t> requiredGeneratorsLevels;
    std::string localizationKey;
    int32_t orderInMenu = 0;
    std::vector<int32_t> overrideCostLevels;
    std::vector<double> overrideCostValues;

    static void JsonFields(platform::json::FieldList<GeneratorStaticModel>& f)
    {
        f.Base<idle::IdleGeneratorStaticModel>();
        f.Field("type", &GeneratorStaticModel::type);
        f.Field("districtNumber", &GeneratorStaticModel::districtNumber);
        f.Field("visualByTier", &GeneratorStaticModel::visualByTier);
        f.Field("baseBonus", &GeneratorStaticModel::baseBonus);
        f.Field("bonusPerLevel", &GeneratorStaticModel::bonusPerLevel);
        f.Field("bonusType", &GeneratorStaticModel::bonusType);
        f.Field("requiredGeneratorsIds", &GeneratorStaticModel::requiredGeneratorsIds);
        f.Field("requiredGeneratorsLevels", &GeneratorStaticModel::requiredGeneratorsLevels);
        f.Field("localizationKey", &GeneratorStaticModel::localizationKey);
        f.Field("orderInMenu", &GeneratorStaticModel::orderInMenu);
        f.Field("overrideCostLevels", &GeneratorStaticModel::overrideCostLevels);
        f.Field("overrideCostValues", &GeneratorStaticModel::overrideCostValues);
    }
};

} // namespace game::generators
