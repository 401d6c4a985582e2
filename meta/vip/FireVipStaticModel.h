#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace meta {

// Balance record of a VIP visitor: what it gives (type, value), for how long, and how often it may come.
struct FireVipStaticModel {
    std::string id;
    std::string type;
    float value = 0;
    float durationSeconds = 0;
    float cooldownSeconds = 0;

    static void JsonFields(platform::json::FieldList<FireVipStaticModel>& f)
    {
        using V = FireVipStaticModel;
        f.Field("id", &V::id);
        f.Field("type", &V::type);
        f.Field("value", &V::value);
        f.Field("durationSeconds", &V::durationSeconds);
        f.Field("cooldownSeconds", &V::cooldownSeconds);
    }
};

} // namespace meta
