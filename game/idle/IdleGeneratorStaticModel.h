#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::idle {

// The balance record of one levelled thing: level bounds, prices and production. Read-only once loaded.
struct IdleGeneratorStaticModel {
    std::string id;
    int32_t maxLevel = 0;
    std::string currencyId;
    double buildCost = 0.0;
    double baseCost = 0.0;
    double growCost = 0.0;
    double baseProduction = 0.0;
    double growProduction = 0.0;
    std::vector<int32_t> bonusLevels;     // first level of each tier, ascending
    std::vector<float> bonusMultipliers;  // production multiplier of each tier

    virtual ~IdleGeneratorStaticModel() = default;

    static void JsonFields(platform::json::FieldList<IdleGeneratorStaticModel>& f)
    {
        f.Field("id", &IdleGeneratorStaticModel::id);
        f.Field("maxLevel", &IdleGeneratorStaticModel::maxLevel);
        f.Field("currencyId", &IdleGeneratorStaticModel::currencyId);
        f.Field("buildCost", &IdleGeneratorStaticModel::buildCost);
        f.Field("baseCost", &IdleGeneratorStaticModel::baseCost);
        f.Field("growCost", &IdleGeneratorStaticModel::growCost);
        f.Field("baseProduction", &IdleGeneratorStaticModel::baseProduction);
        f.Field("growProduction", &IdleGeneratorStaticModel::growProduction);
        f.Field("bonusLevels", &IdleGeneratorStaticModel::bonusLevels);
        f.Field("bonusMultipliers", &IdleGeneratorStaticModel::bonusMultipliers);
    }
};

} // namespace game::idle
