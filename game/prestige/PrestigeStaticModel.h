#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace game {

// Balance record of one prestige level ("P{0:00}"): the money price of reaching it.
struct PrestigeStaticModel {
    std::string id;
    double moneyCost = 0;

    static void JsonFields(platform::json::FieldList<PrestigeStaticModel>& f)
    {
        f.Field("id", &PrestigeStaticModel::id);
        f.Field("moneyCost", &PrestigeStaticModel::moneyCost);
    }
};

} // namespace game
