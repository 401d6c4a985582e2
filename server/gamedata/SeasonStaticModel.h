/*
 * Holds a season definition as plain data, with each field bound to a JSON key of the same name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// A season definition of the ranking games.
struct SeasonStaticModel {
    std::string id;
    // Kept as text; Season parses it in AssociateWith, and an unknown name counts as Synchronous.
    std::string mode;
    bool elo_reduction = false;
    std::string prizes_prefix;
    std::vector<std::string> ranking_names;
    // Holds a period name such as "WEEKLY", not a time: Season parses it into Period().
    std::string start;
    std::vector<int32_t> ignore_week_days;
    std::string language_key;
    bool delete_ranking = false;
    int32_t elo_base = 0;
    // Easily confused with elo_reduction: that flag feeds ReduceEloOnRestart, while this number is
    // returned by RestartEloFactor.
    float elo_reduce = 0.0f;
    int32_t pre_season_duration = 0;

    virtual ~SeasonStaticModel() = default;

    static void JsonFields(platform::json::FieldList<SeasonStaticModel>& f)
    {
        using S = SeasonStaticModel;
        f.Field("id", &S::id);
        f.Field("mode", &S::mode);
        f.Field("elo_reduction", &S::elo_reduction);
        f.Field("prizes_prefix", &S::prizes_prefix);
        f.Field("ranking_names", &S::ranking_names);
        f.Field("start", &S::start);
        f.Field("ignore_week_days", &S::ignore_week_days);
        f.Field("language_key", &S::language_key);
        f.Field("delete_ranking", &S::delete_ranking);
        f.Field("elo_base", &S::elo_base);
        f.Field("elo_reduce", &S::elo_reduce);
        f.Field("pre_season_duration", &S::pre_season_duration);
    }
};

} // namespace server::gamedata
