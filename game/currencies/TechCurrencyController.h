/*
 * Fixes the base currency controller to TECH_TYPE and reports a neutral bonus of 0 and a
 * multiplier of 1.
 */
#pragma once

#include "game/currencies/CurrencyType.h"
#include "game/currencies/GameCurrencyController.h"

namespace game::currencies {

class TechCurrencyController : public GameCurrencyController {
public:
    TechCurrencyController() : GameCurrencyController(CurrencyType::TECH_TYPE) {}

    float GetBonus() const { return 0.0f; }
    float GetMultiplier() const { return 1.0f; }
};

} // namespace game::currencies
