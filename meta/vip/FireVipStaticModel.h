#pragma once

#include "platform/json/FieldList.h"

#include <string>
#include <vector>

namespace meta {

// Balance record of a VIP visitor: when it first comes, the delays it draws from afterwards, and the
// seconds of income or effect its gift is worth, drawn anew at each valuation.
struct FireVipStaticModel {
    std::string id;
    float initialDelay = 0;
    float maxFileCabinetPercentage = 0;
    std::vector<float> delay;
    std::vector<float> rewardDuration;

    static void JsonFields(platform::json::FieldList<FireVipStaticModel>& f)
    {
        using V = FireVipStaticModel;
        f.Field("id", &V::id);
        f.Field("initialDelay", &V::initialDelay);
        f.Field("maxFileCabinetPercentage", &V::maxFileCabinetPercentage);
        f.Field("delay", &V::delay);
        f.Field("rewardDuration", &V::rewardDuration);
    }
};

enum class eVipType { Money = 0, Water = 1, VehicleSpeed = 2 };

// Any id but the water and speed visitors' is a money visitor.
inline eVipType ToVipType(const std::string& staticId)
{
    if (staticId == "WATER_VIP") return eVipType::Water;
    if (staticId == "X2_VIP") return eVipType::VehicleSpeed;
    return eVipType::Money;
}

} // namespace meta
