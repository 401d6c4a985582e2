#pragma once

#include "platform/json/FieldList.h"
#include "server/gamedata/GachaSpinStaticModel.h"

#include <cstdint>
#include <vector>

namespace meta {

// A card pack on sale: the framework's spin plus the pack's tier (its colour, title and picture) and how
// many fragments of each tier, by index, it holds.
struct FireGachaSpinStaticModel : server::gamedata::GachaSpinStaticModel {
    int32_t rarity = 0;
    std::vector<int32_t> amountByRarity;

    static void JsonFields(platform::json::FieldList<FireGachaSpinStaticModel>& f)
    {
        f.Base<server::gamedata::GachaSpinStaticModel>();
        f.Field("rarity", &FireGachaSpinStaticModel::rarity);
        f.Field("amountByRarity", &FireGachaSpinStaticModel::amountByRarity);
    }
};

} // namespace meta
