/*
 * Carries one offer record between JSON and code, with no logic beyond its field list.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// An offer bought with in-game resources.
struct InGameStaticModel {
    std::string id;
    std::string code;
    std::string resource;
    // Starts at zero, so a default-built record holds no indeterminate number.
    int32_t amount = 0;
    std::string result_resource;
    int32_t amount_result = 0;
    std::string gacha;
    std::string event_name;

    virtual ~InGameStaticModel() = default;

    static void JsonFields(platform::json::FieldList<InGameStaticModel>& f)
    {
        // Each string is the JSON key and each member pointer the place of its value. Renaming a
        // key changes which text fills the member, and a new member takes part only once it is
        // listed here.
        f.Field("id", &InGameStaticModel::id);
        f.Field("code", &InGameStaticModel::code);
        f.Field("resource", &InGameStaticModel::resource);
        f.Field("amount", &InGameStaticModel::amount);
        f.Field("result_resource", &InGameStaticModel::result_resource);
        f.Field("amount_result", &InGameStaticModel::amount_result);
        f.Field("gacha", &InGameStaticModel::gacha);
        f.Field("event_name", &InGameStaticModel::event_name);
    }
};

} // namespace server::gamedata
