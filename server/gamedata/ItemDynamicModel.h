/*
 * Holds the state of one item as plain JSON fields. The item's own id is kept apart from
 * templateId, so several records can name the same template.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// One item the player holds.
struct ItemDynamicModel {
    std::string id;
    std::string templateId;
    int32_t level = 0;
    int32_t quantity = 0;
    // Names and values sit in two separate vectors whose lengths nothing here keeps equal. The
    // values are text, so code that needs numbers must convert them.
    std::vector<std::string> stats_modified;
    std::vector<std::string> stats_modified_values;
    std::string inventory;

    virtual ~ItemDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<ItemDynamicModel>& f)
    {
        f.Field("id", &ItemDynamicModel::id);
        f.Field("templateId", &ItemDynamicModel::templateId);
        f.Field("level", &ItemDynamicModel::level);
        f.Field("quantity", &ItemDynamicModel::quantity);
        f.Field("stats_modified", &ItemDynamicModel::stats_modified);
        f.Field("stats_modified_values", &ItemDynamicModel::stats_modified_values);
        f.Field("inventory", &ItemDynamicModel::inventory);
    }
};

} // namespace server::gamedata
