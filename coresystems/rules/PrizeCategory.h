#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace ornavik::gacha {

// One prize of a category: its kind and its payload ("%A,B,C" lists alternatives).
struct PrizeCategory {
    std::string type;
    std::string json;

    static void JsonFields(platform::json::FieldList<PrizeCategory>& f)
    {
        f.Field("type", &PrizeCategory::type);
        f.Field("json", &PrizeCategory::json);
    }
};

} // namespace ornavik::gacha
