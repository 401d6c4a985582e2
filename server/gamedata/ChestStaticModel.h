#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// A chest definition: the gacha drawn on opening and its opening time.
struct ChestStaticModel {
    std::string id;
    std::string gacha;
    int32_t time_to_open = 0;
    std::string icon;
    std::string name;

    virtual ~ChestStaticModel() = default;

    static void JsonFields(platform::json::FieldList<ChestStaticModel>& f)
    {
        f.Field("id", &ChestStaticModel::id);
        f.Field("gacha", &ChestStaticModel::gacha);
        f.Field("time_to_open", &ChestStaticModel::time_to_open);
        f.Field("icon", &ChestStaticModel::icon);
        f.Field("name", &ChestStaticModel::name);
    }
};

} // namespace server::gamedata
