/*
 * Holds the balance numbers that pace a district's fires and disasters, and names their JSON
 * fields. The lists are parallel columns: DangerDataProvider picks a row by the count of unlocked
 * buildings and blends it with the next one.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The danger table of one district ("DANGERS_D{0:00}"). Row k of every list belongs to the threshold
// buildingsCount[k] (a number of unlocked buildings of the district).
struct DangerStaticModel {
    std::string id;
    // Has to ascend, since the row search keeps the last threshold the count has reached.
    std::vector<int32_t> buildingsCount;
    // A column shorter than buildingsCount holds its last entry for the remaining rows, and an
    // empty one reads as 0.
    std::vector<float> minFireAmount;
    std::vector<float> maxFireAmount;
    std::vector<float> minDisasterFireMultiplier;
    std::vector<float> maxDisasterFireMultiplier;
    std::vector<int32_t> minPartsPerDisaster;
    std::vector<int32_t> maxPartsPerDisaster;
    std::vector<float> minTimeBetweenFires;
    std::vector<float> maxTimeBetweenFires;
    std::vector<float> minTimeBetweenDisasters;
    std::vector<float> maxTimeBetweenDisasters;
    std::vector<int32_t> maxFiresOnDistrict;
    std::vector<int32_t> decoPeople;
    std::vector<int32_t> decoCars;

    static void JsonFields(platform::json::FieldList<DangerStaticModel>& f)
    {
        using D = DangerStaticModel;
        // These strings are the keys of the balance data: a member can be renamed alone, a key
        // only together with the data.
        f.Field("id", &D::id);
        f.Field("buildingsCount", &D::buildingsCount);
        f.Field("minFireAmount", &D::minFireAmount);
        f.Field("maxFireAmount", &D::maxFireAmount);
        f.Field("minDisasterFireMultiplier", &D::minDisasterFireMultiplier);
        f.Field("maxDisasterFireMultiplier", &D::maxDisasterFireMultiplier);
        f.Field("minPartsPerDisaster", &D::minPartsPerDisaster);
        f.Field("maxPartsPerDisaster", &D::maxPartsPerDisaster);
        f.Field("minTimeBetweenFires", &D::minTimeBetweenFires);
        f.Field("maxTimeBetweenFires", &D::maxTimeBetweenFires);
        f.Field("minTimeBetweenDisasters", &D::minTimeBetweenDisasters);
        f.Field("maxTimeBetweenDisasters", &D::maxTimeBetweenDisasters);
        f.Field("maxFiresOnDistrict", &D::maxFiresOnDistrict);
        f.Field("decoPeople", &D::decoPeople);
        f.Field("decoCars", &D::decoCars);
    }
};

} // namespace game
