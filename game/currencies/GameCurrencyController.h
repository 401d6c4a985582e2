#pragma once

#include "game/currencies/CurrencyController.h"

namespace game::currencies {

// The controller the game's three currencies derive from.
using GameCurrencyController = CurrencyController<CurrencyModel, CurrencySaveModel>;

} // namespace game::currencies
