/*
 * Declares two setters for premium currency figures, each taking an amount as a double and a
 * currency type.
 */
#pragma once

#include <string>

namespace game::premium {

class IPremiumCurrencyStatistic {
public:
    virtual ~IPremiumCurrencyStatistic() = default;
    virtual void SetCurrentPremiumCurrency(double amount, const std::string& currencyType) = 0;
    virtual void SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType) = 0;
};

} // namespace game::premium
