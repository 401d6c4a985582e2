/*
 * Groups the money, parts and tech save records, each created with its own currency type, and
 * binds them to their JSON keys.
 */
#pragma once

#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/CurrencyType.h"
#include "platform/json/FieldList.h"

namespace game::currencies {

// The currencies' part of the game save.
class CurrenciesPersistentModel {
public:
    CurrencySaveModel money{CurrencyType::MONEY_TYPE};
    CurrencySaveModel parts{CurrencyType::PARTS_TYPE};
    CurrencySaveModel tech{CurrencyType::TECH_TYPE};

    static void JsonFields(platform::json::FieldList<CurrenciesPersistentModel>& f)
    {
        // The key strings belong to the save format: data stored under an old key no longer
        // matches after a rename.
        f.Field("money", &CurrenciesPersistentModel::money);
        f.Field("parts", &CurrenciesPersistentModel::parts);
        f.Field("tech", &CurrenciesPersistentModel::tech);
    }
};

} // namespace game::currencies
