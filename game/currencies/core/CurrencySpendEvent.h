/*
 * Gives spends their own event type; the tag starts empty and is filled later through Set.
 */
#pragma once

#include "game/currencies/core/CurrencyEvent.h"

namespace game::currencies::core {

// An amount was spent.
class CurrencySpendEvent : public CurrencyEvent {
public:
    CurrencySpendEvent(double deltaAmount, double totalAmount, std::string currencyType)
        : CurrencyEvent(deltaAmount, totalAmount, std::move(currencyType), {})
    {
    }
};

} // namespace game::currencies::core
