/*
 * Holds a group definition as plain data, with each field bound to a JSON key of the same name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// A quest group definition.
struct QuestGroupStaticModel {
    std::string id;
    int32_t start_date = 0;
    int32_t end_date = 0;
    bool active_on_register = false;
    int32_t active_quests = 0;
    std::string manager;
    // QuestGroup sizes its quest map from the player's record, not from this list.
    std::vector<std::string> quests;
    std::string manager_parameter;

    // The virtual destructor makes the type polymorphic, which RecordMap demands of a base record
    // before a derived class can replace it.
    virtual ~QuestGroupStaticModel() = default;

    static void JsonFields(platform::json::FieldList<QuestGroupStaticModel>& f)
    {
        using Q = QuestGroupStaticModel;
        f.Field("id", &Q::id);
        f.Field("start_date", &Q::start_date);
        f.Field("end_date", &Q::end_date);
        f.Field("active_on_register", &Q::active_on_register);
        f.Field("active_quests", &Q::active_quests);
        f.Field("manager", &Q::manager);
        f.Field("quests", &Q::quests);
        f.Field("manager_parameter", &Q::manager_parameter);
    }
};

} // namespace server::gamedata
