#pragma once

#include "game/currencies/ICurrencyEventListener.h"
#include "platform/di/TypeInfo.h"

namespace game::currencies {

// The game's currency listener. Until the top bar shows currency changes it has nothing to do.
class CurrenciesEventsListener : public ICurrencyEventListener {
public:
    using Interfaces = platform::di::TypeList<ICurrencyEventListener>;

    void OnAmountAdded(double, double, const std::string&, const std::string&) override {}
    void OnAmountSpent(double, double, const std::string&, const std::string&) override {}
};

} // namespace game::currencies
