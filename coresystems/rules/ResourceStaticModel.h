/*
 * Holds one resource definition as plain data, with the table that ties each member to its JSON
 * key.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ornavik::resources {

// One resource definition of the game data. "time" is an ordinary definition whose table prices seconds.
struct ResourceStaticModel {
    std::string id;
    std::string resource;
    bool is_worker = false;
    // The amount the warehouse holds right after InitWithArray.
    int32_t initial = 0;
    bool premium = false;
    bool is_primary = false;
    // Chooses between a price on the line joining two table points and the flat price of the
    // highest threshold reached.
    bool interpolate_conversion = false;
    // Amount thresholds, paired by index with the prices in the next list; the warehouse ignores
    // entries beyond the shorter of the two.
    std::vector<int32_t> premium_conversion_range;
    std::vector<int32_t> premium_conversion_value;
    std::string icon;
    int32_t min_warehouse_capacity = 0;

    // The strings are the keys of the game data, so renaming a member must leave them alone.
    static void JsonFields(platform::json::FieldList<ResourceStaticModel>& f)
    {
        f.Field("id", &ResourceStaticModel::id);
        f.Field("resource", &ResourceStaticModel::resource);
        f.Field("is_worker", &ResourceStaticModel::is_worker);
        f.Field("initial", &ResourceStaticModel::initial);
        f.Field("premium", &ResourceStaticModel::premium);
        f.Field("is_primary", &ResourceStaticModel::is_primary);
        f.Field("interpolate_conversion", &ResourceStaticModel::interpolate_conversion);
        f.Field("premium_conversion_range", &ResourceStaticModel::premium_conversion_range);
        f.Field("premium_conversion_value", &ResourceStaticModel::premium_conversion_value);
        f.Field("icon", &ResourceStaticModel::icon);
        f.Field("min_warehouse_capacity", &ResourceStaticModel::min_warehouse_capacity);
    }
};

} // namespace ornavik::resources
