#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace game::currencies {

// One soft currency in memory. Spending lowers `amount` only; the two totals never fall.
class CurrencyModel {
public:
    std::string currencyType;
    double amount = 0.0;
    // Set and read by the owner; the controller clears it only on reset.
    double amountPending = 0.0;
    // Everything added since the last reset.
    double accumulatedAmount = 0.0;
    // Everything ever added; only a new model starts it again.
    double lifetimeAmount = 0.0;

    virtual ~CurrencyModel() = default;

    static void JsonFields(platform::json::FieldList<CurrencyModel>& f)
    {
        f.Field("currencyType", &CurrencyModel::currencyType);
        f.Field("amount", &CurrencyModel::amount);
        f.Field("amountPending", &CurrencyModel::amountPending);
        f.Field("accumulatedAmount", &CurrencyModel::accumulatedAmount);
        f.Field("lifetimeAmount", &CurrencyModel::lifetimeAmount);
    }
};

} // namespace game::currencies
