#pragma once

#include "game/currencies/core/CurrencyEvent.h"

namespace game::currencies::core {

// A spend failed; declared for listeners of other compositions, the core never sends it.
class CurrencySpendErrorEvent : public CurrencyEvent {
public:
    CurrencySpendErrorEvent(double deltaAmount, double totalAmount, std::string currencyType)
        : CurrencyEvent(deltaAmount, totalAmount, std::move(currencyType), {})
    {
    }
};

} // namespace game::currencies::core
