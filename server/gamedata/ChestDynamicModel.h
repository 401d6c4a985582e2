/*
 * Plain record of one player chest with its template id, arena and opening state, mapped to JSON
 * under the members' own names.
 */
#pragma once

#include "kernel/json/DateTime.h"
#include "platform/json/FieldList.h"

#include <string>

namespace server::gamedata {

// One chest of the player (owned or free).
struct ChestDynamicModel {
    std::string id;
    std::string templateId;
    std::string arena;
    // Nothing in the record ties this flag to the two times below; whoever changes one has to keep
    // the others in step.
    bool isOpening = false;
    kernel::DateTime startOpenTime{};
    kernel::DateTime finishOpenTime{};

    virtual ~ChestDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<ChestDynamicModel>& f)
    {
        f.Field("id", &ChestDynamicModel::id);
        f.Field("templateId", &ChestDynamicModel::templateId);
        f.Field("arena", &ChestDynamicModel::arena);
        f.Field("isOpening", &ChestDynamicModel::isOpening);
        f.Field("startOpenTime", &ChestDynamicModel::startOpenTime);
        f.Field("finishOpenTime", &ChestDynamicModel::finishOpenTime);
    }
};

} // namespace server::gamedata
