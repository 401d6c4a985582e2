#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::bonus {

// Balance record of a bonus: one value per level (index 0 is level 0), capped at maxLevel.
struct BonusStaticModel {
    virtual ~BonusStaticModel() = default;

    std::string id;
    int32_t maxLevel = 0;
    std::vector<float> bonus;
    std::string type;

    static void JsonFields(platform::json::FieldList<BonusStaticModel>& f)
    {
        using B = BonusStaticModel;
        f.Field("id", &B::id);
        f.Field("maxLevel", &B::maxLevel);
        f.Field("bonus", &B::bonus);
        f.Field("type", &B::type);
    }
};

} // namespace game::bonus
