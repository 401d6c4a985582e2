#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace meta {

// The player's state of one card, from the server.
struct CardDynamicModel {
    std::string id;
    int32_t level = 0;
    int32_t amount = 0;

    static void JsonFields(platform::json::FieldList<CardDynamicModel>& f)
    {
        f.Field("id", &CardDynamicModel::id);
        f.Field("level", &CardDynamicModel::level);
        f.Field("amount", &CardDynamicModel::amount);
    }
};

} // namespace meta
