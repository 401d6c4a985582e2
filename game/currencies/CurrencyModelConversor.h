#pragma once

#include "game/currencies/CurrencyModel.h"
#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/ICurrencyModelConversor.h"
#include "platform/di/TypeInfo.h"

namespace game::currencies {

// Copies the five fields one by one into a new object, so neither side keeps a reference to the other.
class CurrencyModelConversor : public ICurrencyModelConversor<CurrencyModel, CurrencySaveModel> {
public:
    using Interfaces = platform::di::TypeList<ICurrencyModelConversor<CurrencyModel, CurrencySaveModel>>;

    CurrencyModel FromSaveToModel(const CurrencySaveModel& model) override
    {
        CurrencyModel made;
        made.currencyType = model.currencyType;
        made.amount = model.amount;
        made.amountPending = model.amountPending;
        made.accumulatedAmount = model.accumulatedAmount;
        made.lifetimeAmount = model.lifetimeAmount;
        return made;
    }

    CurrencySaveModel FromModelToSave(const CurrencyModel& model) override
    {
        CurrencySaveModel made;
        made.SetFromModel(model);
        return made;
    }
};

} // namespace game::currencies
