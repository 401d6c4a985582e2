/*
 * Plain data for one ranking row, read from JSON by field name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// One row of a ranking.
struct RankingItemModel {
    std::string id_user;
    std::string nick;
    int32_t ranking_score = 0;

    virtual ~RankingItemModel() = default;
    // Returns a reference into the row, so it is valid only as long as the row is.
    const std::string& Id() const { return id_user; }

    static void JsonFields(platform::json::FieldList<RankingItemModel>& f)
    {
        // These strings are the JSON keys and must match the data exactly.
        f.Field("id_user", &RankingItemModel::id_user);
        f.Field("nick", &RankingItemModel::nick);
        f.Field("ranking_score", &RankingItemModel::ranking_score);
    }
};

} // namespace server::gamedata
