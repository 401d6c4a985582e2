/*
 * Holds a quest definition as plain data whose rewards and goals are spread over parallel lists,
 * with each field bound to a JSON key of the same name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// A quest definition: its goal checks and rewards, position by position.
struct QuestStaticModel {
    std::string id;
    bool resolved_at_server = false;
    std::string description;
    // Nothing here forces this list and reward_amount to the same length, so a reader must bound
    // each one separately.
    std::vector<std::string> reward_resource;
    std::vector<int32_t> reward_amount;
    std::vector<std::string> goal_check;
    // Kept as text. ParseContext ignores letter case in such names, so "local" gives LOCAL, and an
    // unknown name gives NONE.
    std::vector<std::string> goal_context;
    std::vector<std::string> goal_parameter;
    std::vector<int32_t> goal_value;
    std::string reward_gacha;
    std::string reward_chest;
    int32_t xp = 0;

    virtual ~QuestStaticModel() = default;

    static void JsonFields(platform::json::FieldList<QuestStaticModel>& f)
    {
        using Q = QuestStaticModel;
        f.Field("id", &Q::id);
        f.Field("resolved_at_server", &Q::resolved_at_server);
        f.Field("description", &Q::description);
        f.Field("reward_resource", &Q::reward_resource);
        f.Field("reward_amount", &Q::reward_amount);
        f.Field("goal_check", &Q::goal_check);
        f.Field("goal_context", &Q::goal_context);
        f.Field("goal_parameter", &Q::goal_parameter);
        f.Field("goal_value", &Q::goal_value);
        f.Field("reward_gacha", &Q::reward_gacha);
        f.Field("reward_chest", &Q::reward_chest);
        f.Field("xp", &Q::xp);
    }
};

} // namespace server::gamedata
