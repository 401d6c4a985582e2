#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace ornavik::gacha {

// One drawn prize. The launch answer writes its keys in the order "min", "max", "json", "highlight",
// "value", "type", which is not the field order.
struct PrizeResult {
    std::string type;
    int32_t value = 0;
    bool highlight = false;
    std::string json;
    int32_t max = 0;
    int32_t min = 0;

    static void JsonFields(platform::json::FieldList<PrizeResult>& f)
    {
        f.Field("min", &PrizeResult::min);
        f.Field("max", &PrizeResult::max);
        f.Field("json", &PrizeResult::json);
        f.Field("highlight", &PrizeResult::highlight);
        f.Field("value", &PrizeResult::value);
        f.Field("type", &PrizeResult::type);
    }
};

} // namespace ornavik::gacha
