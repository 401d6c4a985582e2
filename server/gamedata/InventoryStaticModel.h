/*
 * Holds one inventory template as plain values and lists, with no lookup or bounds check of its
 * own.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// An inventory template: slot count and upgrade price by level, the item categories of the slots.
struct InventoryStaticModel {
    std::string id;
    bool affect_owner = false;
    // Indexed by level, as is upgrade_cost, but nothing here ties the lengths of the two vectors
    // together. Check an index against the vector being read, as either may be empty.
    std::vector<int32_t> size;
    std::string upgrade_resource;
    std::vector<int32_t> upgrade_cost;
    std::vector<std::string> slot_groups;

    virtual ~InventoryStaticModel() = default;

    static void JsonFields(platform::json::FieldList<InventoryStaticModel>& f)
    {
        f.Field("id", &InventoryStaticModel::id);
        f.Field("affect_owner", &InventoryStaticModel::affect_owner);
        f.Field("size", &InventoryStaticModel::size);
        f.Field("upgrade_resource", &InventoryStaticModel::upgrade_resource);
        f.Field("upgrade_cost", &InventoryStaticModel::upgrade_cost);
        f.Field("slot_groups", &InventoryStaticModel::slot_groups);
    }
};

} // namespace server::gamedata
