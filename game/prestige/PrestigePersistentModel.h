#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>

namespace game {

// The saved part of the prestige: the level reached and the money lifetime amount at the last prestige.
struct PrestigePersistentModel {
    int32_t level = 0;
    double previousPrestigeLifetimeAmount = 0;

    static void JsonFields(platform::json::FieldList<PrestigePersistentModel>& f)
    {
        f.Field("level", &PrestigePersistentModel::level);
        f.Field("previousPrestigeLifetimeAmount", &PrestigePersistentModel::previousPrestigeLifetimeAmount);
    }
};

} // namespace game
