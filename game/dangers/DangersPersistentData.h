#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

// How many disasters have struck each building; the only part of the dangers that is saved.
struct DisastersPersistentModel {
    std::map<std::string, int32_t> affectedBuildings;

    static void JsonFields(platform::json::FieldList<DisastersPersistentModel>& f)
    {
        f.Field("affectedBuildings", &DisastersPersistentModel::affectedBuildings);
    }
};

struct DangersPersistentData {
    DisastersPersistentModel disasters;

    static void JsonFields(platform::json::FieldList<DangersPersistentData>& f)
    {
        f.Field("disasters", &DangersPersistentData::disasters);
    }
};

} // namespace game
