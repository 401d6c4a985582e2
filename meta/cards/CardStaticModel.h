#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace meta {

// Balance record of a collectible card; its effect is the bonus record named by bonusId.
struct CardStaticModel {
    std::string id;
    std::string bonusId;
    std::string rarity;
    int32_t maxLevel = 0;
    // Copies of the card needed to reach each level from 1.
    std::vector<int32_t> cardsByLevel;

    static void JsonFields(platform::json::FieldList<CardStaticModel>& f)
    {
        using C = CardStaticModel;
        f.Field("id", &C::id);
        f.Field("bonusId", &C::bonusId);
        f.Field("rarity", &C::rarity);
        f.Field("maxLevel", &C::maxLevel);
        f.Field("cardsByLevel", &C::cardsByLevel);
    }
};

} // namespace meta
