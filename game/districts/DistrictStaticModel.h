#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::districts {

// Balance record of one district ("DISTRICT_{0:00}").
struct DistrictStaticModel {
    std::string id;
    int32_t number = 0;
    double price = 0;
    // Fire-progress thresholds per level; the length is the district's maximum level.
    std::vector<int32_t> firesRequiredByLevel;
    // Level-up price in money, indexed by the current level.
    std::vector<double> upgradeCost;

    static void JsonFields(platform::json::FieldList<DistrictStaticModel>& f)
    {
        using D = DistrictStaticModel;
        f.Field("id", &D::id);
        f.Field("number", &D::number);
        f.Field("price", &D::price);
        f.Field("firesRequiredByLevel", &D::firesRequiredByLevel);
        f.Field("upgradeCost", &D::upgradeCost);
    }
};

} // namespace game::districts
