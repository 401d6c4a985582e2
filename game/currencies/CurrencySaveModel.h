/*
 * Carries a currency's five values between the model and the save text. SetFromModel fills it from
 * a model, and the converter copies it back field by field. A new field therefore has to be added
 * to SetFromModel, the comparison, JsonFields and the converter, or it is lost on one of those
 * paths.
 */
#pragma once

#include "game/currencies/CurrencyModel.h"
#include "platform/json/FieldList.h"

#include <string>

namespace game::currencies {

// The saved form of a currency; its field names are the keys of the save text.
class CurrencySaveModel {
public:
    std::string currencyType;
    double amount = 0.0;
    double amountPending = 0.0;
    double accumulatedAmount = 0.0;
    double lifetimeAmount = 0.0;

    CurrencySaveModel() = default;
    explicit CurrencySaveModel(std::string type) : currencyType(std::move(type)) {}
    virtual ~CurrencySaveModel() = default;

    void SetFromModel(const CurrencyModel& model)
    {
        currencyType = model.currencyType;
        amount = model.amount;
        amountPending = model.amountPending;
        accumulatedAmount = model.accumulatedAmount;
        lifetimeAmount = model.lifetimeAmount;
    }

    // Amounts are compared exactly, without a tolerance, so even a tiny rounding difference makes
    // two records unequal.
    bool operator==(const CurrencySaveModel& other) const
    {
        return currencyType == other.currencyType && amount == other.amount &&
               amountPending == other.amountPending && accumulatedAmount == other.accumulatedAmount &&
               lifetimeAmount == other.lifetimeAmount;
    }

    static void JsonFields(platform::json::FieldList<CurrencySaveModel>& f)
    {
        // Renaming a key would leave values saved under the old one unread.
        f.Field("currencyType", &CurrencySaveModel::currencyType);
        f.Field("amount", &CurrencySaveModel::amount);
        f.Field("amountPending", &CurrencySaveModel::amountPending);
        f.Field("accumulatedAmount", &CurrencySaveModel::accumulatedAmount);
        f.Field("lifetimeAmount", &CurrencySaveModel::lifetimeAmount);
    }
};

} // namespace game::currencies
