#pragma once

#include "game/bonus/BonusStaticModel.h"
#include "platform/json/FieldList.h"

#include <string>

namespace meta {

// The game's bonus record: the module's record plus what the screens show.
struct FireBonusStaticModel : game::bonus::BonusStaticModel {
    std::string icon;
    bool isNegative = false;

    static void JsonFields(platform::json::FieldList<FireBonusStaticModel>& f)
    {
        f.Base<game::bonus::BonusStaticModel>();
        f.Field("icon", &FireBonusStaticModel::icon);
        f.Field("isNegative", &FireBonusStaticModel::isNegative);
    }
};

} // namespace meta
