#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace meta {

// The player's state of one card, as the server keeps it.
struct CardDynamicModel {
    std::string id;
    std::string templateId;
    int32_t level = 0;
    // Fragments collected toward the next level.
    int32_t tokens = 0;

    static void JsonFields(platform::json::FieldList<CardDynamicModel>& f)
    {
        f.Field("id", &CardDynamicModel::id);
        f.Field("templateId", &CardDynamicModel::templateId);
        f.Field("level", &CardDynamicModel::level);
        f.Field("tokens", &CardDynamicModel::tokens);
    }
};

} // namespace meta
