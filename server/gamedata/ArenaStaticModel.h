/*
 * Plain record of one arena's rating bounds and win reward, with a field list that maps each
 * member to a JSON key of the same name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// A rating band with the gacha rewarded for a win.
struct ArenaStaticModel {
    std::string id;
    int32_t min_elo = 0;
    int32_t max_elo = 0;
    std::string gacha_on_win;

    virtual ~ArenaStaticModel() = default;

    static void JsonFields(platform::json::FieldList<ArenaStaticModel>& f)
    {
        f.Field("id", &ArenaStaticModel::id);
        f.Field("min_elo", &ArenaStaticModel::min_elo);
        f.Field("max_elo", &ArenaStaticModel::max_elo);
        f.Field("gacha_on_win", &ArenaStaticModel::gacha_on_win);
    }
};

} // namespace server::gamedata
