#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace game::managers {

// Balance record of a manager: its type ("Profits", "Parts", "Offline") and the value it adds once hired.
struct ManagerStaticModel {
    std::string id;
    std::string type;
    std::string subtype;
    float value = 0;

    static void JsonFields(platform::json::FieldList<ManagerStaticModel>& f)
    {
        using M = ManagerStaticModel;
        f.Field("id", &M::id);
        f.Field("type", &M::type);
        f.Field("subtype", &M::subtype);
        f.Field("value", &M::value);
    }
};

} // namespace game::managers
