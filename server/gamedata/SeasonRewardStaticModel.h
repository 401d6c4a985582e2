/*
 * Holds a reward definition as plain data, with each field bound to a JSON key of the same name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// A season reward by rank or rating range.
struct SeasonRewardStaticModel {
    std::string id;
    int32_t percent = 0;
    int32_t position = 0;
    // Neither the order of the two bounds nor their range is checked here; SeasonReward passes
    // them on unchanged.
    int32_t min_elo = 0;
    int32_t max_elo = 0;
    // Pairs with amounts by position, as items does with item_amounts. SeasonReward gives amount 0
    // where the second list is shorter.
    std::vector<std::string> resources;
    std::vector<int32_t> amounts;
    std::vector<std::string> items;
    std::vector<int32_t> item_amounts;
    std::string gacha;
    std::string rank;

    virtual ~SeasonRewardStaticModel() = default;

    static void JsonFields(platform::json::FieldList<SeasonRewardStaticModel>& f)
    {
        using S = SeasonRewardStaticModel;
        f.Field("id", &S::id);
        f.Field("percent", &S::percent);
        f.Field("position", &S::position);
        f.Field("min_elo", &S::min_elo);
        f.Field("max_elo", &S::max_elo);
        f.Field("resources", &S::resources);
        f.Field("amounts", &S::amounts);
        f.Field("items", &S::items);
        f.Field("item_amounts", &S::item_amounts);
        f.Field("gacha", &S::gacha);
        f.Field("rank", &S::rank);
    }
};

} // namespace server::gamedata
