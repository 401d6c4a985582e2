#pragma once

#include "game/currencies/ICurrencyStatistic.h"

namespace game::currencies {

// The game's own currency statistics, which keep nothing. No installer binds it: the currencies count
// through the module's CurrencyStatistic.
class CurrenciesStatistics : public ICurrencyStatistic {
public:
    void SetCurrentAmount(double, const std::string&) override {}
    void SetMaxReachedAmount(double, const std::string&) override {}
    void AddToAccumulatedAmount(double, const std::string&) override {}
};

} // namespace game::currencies
