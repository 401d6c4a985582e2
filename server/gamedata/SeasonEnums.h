/*
 * Turns the mode and period names of a season record into enumeration values, matching whole names
 * regardless of letter case.
 */
#pragma once

#include "server/gamedata/QuestEnums.h"

#include <cstdint>
#include <string_view>

namespace server::gamedata {

enum class ESeasonMode : int32_t { Synchronous = 0, Asynchronous = 1 };
enum class ESeasonPeriod : int32_t { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };

// Unknown names give Synchronous.
inline ESeasonMode ParseSeasonMode(std::string_view text)
{
    // Abbreviations do not match: "asynchronous" gives Asynchronous, but "async" differs in length
    // and falls back.
    return ParseRecordEnum<ESeasonMode>(
        text, {{"Synchronous", ESeasonMode::Synchronous}, {"Asynchronous", ESeasonMode::Asynchronous}},
        ESeasonMode::Synchronous);
}

// Unknown names give DAILY.
inline ESeasonPeriod ParseSeasonPeriod(std::string_view text)
{
    // Likewise "weekly" gives WEEKLY, while "week" or an empty text gives DAILY.
    return ParseRecordEnum<ESeasonPeriod>(
        text, {{"DAILY", ESeasonPeriod::DAILY}, {"WEEKLY", ESeasonPeriod::WEEKLY}, {"MONTHLY", ESeasonPeriod::MONTHLY}},
        ESeasonPeriod::DAILY);
}

} // namespace server::gamedata
