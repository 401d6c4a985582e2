#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <cstdint>
#include <string>

namespace meta::statistics::Primary {

// The counters as they travel in the game save. The three maps are unrelated: one key may sit in
// several of them with different values.
class StatisticsSaveModel {
public:
    platform::json::OrderedMap<std::string, std::int32_t> intValues;
    platform::json::OrderedMap<std::string, double> doubleValues;
    platform::json::OrderedMap<std::string, float> floatValues;

    static void JsonFields(platform::json::FieldList<StatisticsSaveModel>& f)
    {
        f.Field("intValues", &StatisticsSaveModel::intValues);
        f.Field("doubleValues", &StatisticsSaveModel::doubleValues);
        f.Field("floatValues", &StatisticsSaveModel::floatValues);
    }
};

} // namespace meta::statistics::Primary
