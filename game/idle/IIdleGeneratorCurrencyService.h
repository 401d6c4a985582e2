#pragma once

#include <string>

namespace game::idle {

// How a generator checks and pays its price in the currency its record names.
class IIdleGeneratorCurrencyService {
public:
    virtual ~IIdleGeneratorCurrencyService() = default;
    virtual bool CanAffordCurrencyPrice(const std::string& currencyId, double amount) = 0;
    virtual void SpendAmount(const std::string& currencyId, double amount, const std::string& generatorId) = 0;
};

} // namespace game::idle
