#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// A progress mark; its id is the progress template id, also its key in the dynamic model.
struct ProgressDynamicModel {
    std::string id;
    int32_t currentLevel = 0;

    virtual ~ProgressDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<ProgressDynamicModel>& f)
    {
        f.Field("id", &ProgressDynamicModel::id);
        f.Field("currentLevel", &ProgressDynamicModel::currentLevel);
    }
};

} // namespace server::gamedata
