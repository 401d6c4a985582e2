#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// The player's quest group: when it started, when it is refreshed, the ids of its quests.
struct QuestGroupDynamicModel {
    std::string id;
    std::string template_id;
    int32_t start_date = 0;
    int32_t end_date = 0;
    std::vector<std::string> quests;

    virtual ~QuestGroupDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<QuestGroupDynamicModel>& f)
    {
        using Q = QuestGroupDynamicModel;
        f.Field("id", &Q::id);
        f.Field("template_id", &Q::template_id);
        f.Field("start_date", &Q::start_date);
        f.Field("end_date", &Q::end_date);
        f.Field("quests", &Q::quests);
    }
};

} // namespace server::gamedata
