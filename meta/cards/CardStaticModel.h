#pragma once

#include "platform/json/FieldList.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace meta {

// Balance record of a collectible card; its effect is the bonus record named by bonusId.
struct CardStaticModel {
    std::string id;
    int32_t arena = 0;
    // Rarity tier, 0 to 3.
    int32_t tier = 0;
    std::string iconName;
    std::string bonusId;
    int32_t maxLevel = 0;
    // Entry L: fragments needed to go from level L to L + 1.
    std::vector<int32_t> fragmentsToLevelUp;

    // The form some bundles carry the fragment table in: only the first row counts, rounded half to even
    // (the rounding std::nearbyint does in the default mode).
    void SetPrices(const std::vector<std::vector<float>>& prices)
    {
        fragmentsToLevelUp.clear();
        if (prices.empty()) return;
        fragmentsToLevelUp.reserve(prices.front().size());
        for (float price : prices.front()) fragmentsToLevelUp.push_back(static_cast<int32_t>(std::nearbyint(price)));
    }

    static void JsonFields(platform::json::FieldList<CardStaticModel>& f)
    {
        using C = CardStaticModel;
        f.Field("id", &C::id);
        f.Field("arena", &C::arena);
        f.Field("tier", &C::tier);
        f.Field("iconName", &C::iconName);
        f.Field("bonusId", &C::bonusId);
        f.Field("maxLevel", &C::maxLevel);
        f.Field("fragmentsToLevelUp", &C::fragmentsToLevelUp);
        f.Setter("prices", &C::SetPrices);
    }
};

} // namespace meta
