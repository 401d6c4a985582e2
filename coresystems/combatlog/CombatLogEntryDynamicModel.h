/*
 * Holds the plain data of one battle and the table that ties each member to its JSON name. The
 * members have defaults, so a newly made record reads as zeros, empty text and false flags until
 * it is filled.
 */
#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <cstdint>
#include <string>

namespace coresystems {

// One battle of the user against another player, as the server delivers it.
struct CombatLogEntryDynamicModel {
    std::string id;
    int32_t time = 0;
    std::string opponentId;
    std::string opponentNick;
    int32_t opponentElo = 0;
    int32_t opponentLevel = 0;
    std::string opponentClanId;
    std::string opponentClanName;
    // Visual element name to its value, both as text.
    platform::json::OrderedMap<std::string, std::string> opponentClanVisuals;
    std::string context;
    bool isVictory = false;
    int32_t eloDelta = 0;
    // Resource id to the amount it changed by. The values are signed, so one map can hold gains
    // and losses: 50 for one resource and -20 for another.
    platform::json::OrderedMap<std::string, int32_t> resourceDeltas;
    platform::json::OrderedMap<std::string, int32_t> itemDeltas;
    bool isDefense = false;
    bool isRevenge = false;
    bool isRevengeAvailable = false;

    virtual ~CombatLogEntryDynamicModel() = default;

    // The quoted names are the keys of the JSON format and must match it exactly. A new member
    // needs its own line here, or it stays outside the field list and keeps its default.
    static void JsonFields(platform::json::FieldList<CombatLogEntryDynamicModel>& f)
    {
        using M = CombatLogEntryDynamicModel;
        f.Field("id", &M::id);
        f.Field("time", &M::time);
        f.Field("opponentId", &M::opponentId);
        f.Field("opponentNick", &M::opponentNick);
        f.Field("opponentElo", &M::opponentElo);
        f.Field("opponentLevel", &M::opponentLevel);
        f.Field("opponentClanId", &M::opponentClanId);
        f.Field("opponentClanName", &M::opponentClanName);
        f.Field("opponentClanVisuals", &M::opponentClanVisuals);
        f.Field("context", &M::context);
        f.Field("isVictory", &M::isVictory);
        f.Field("eloDelta", &M::eloDelta);
        f.Field("resourceDeltas", &M::resourceDeltas);
        f.Field("itemDeltas", &M::itemDeltas);
        f.Field("isDefense", &M::isDefense);
        f.Field("isRevenge", &M::isRevenge);
        f.Field("isRevengeAvailable", &M::isRevengeAvailable);
    }
};

} // namespace coresystems
