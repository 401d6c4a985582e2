#pragma once

#include "platform/json/FieldList.h"

#include <optional>
#include <string>

namespace game {

// One balance entry of the bundle's "globals" table, keyed by its balance key.
struct GlobalStaticModel {
    double floatValue = 0;
    std::optional<std::string> stringValue;

    static void JsonFields(platform::json::FieldList<GlobalStaticModel>& f)
    {
        f.Field("floatValue", &GlobalStaticModel::floatValue);
        f.Field("stringValue", &GlobalStaticModel::stringValue);
    }
};

} // namespace game
