#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server::gamedata {

// One statistic of the player.
struct StatisticsDynamicModel {
    std::string id;
    int32_t int_value = 0;
    std::optional<std::string> string_value = std::string();

    virtual ~StatisticsDynamicModel() = default;

    int32_t GetIntValue() const { return int_value; }
    // The text value; the integer in decimal when the text is empty; none when the record has none.
    std::optional<std::string> GetStringValue() const
    {
        if (!string_value) return std::nullopt;
        if (string_value->empty()) return std::to_string(int_value);
        return string_value;
    }

    static void JsonFields(platform::json::FieldList<StatisticsDynamicModel>& f)
    {
        f.Field("id", &StatisticsDynamicModel::id);
        f.Field("int_value", &StatisticsDynamicModel::int_value);
        f.Field("string_value", &StatisticsDynamicModel::string_value);
    }
};

} // namespace server::gamedata
