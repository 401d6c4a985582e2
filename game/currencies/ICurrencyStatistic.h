/*
 * Takes a currency's amounts for statistics, with `type` naming the currency: two methods set a
 * total, the third adds an increment.
 */
#pragma once

#include <string>

namespace game::currencies {

class ICurrencyStatistic {
public:
    virtual ~ICurrencyStatistic() = default;
    virtual void SetCurrentAmount(double amount, const std::string& type) = 0;
    virtual void SetMaxReachedAmount(double amount, const std::string& type) = 0;
    virtual void AddToAccumulatedAmount(double amount, const std::string& type) = 0;
};

} // namespace game::currencies
