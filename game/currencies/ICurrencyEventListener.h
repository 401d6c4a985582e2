#pragma once

#include <string>

namespace game::currencies {

// `delta` is the change (positive for both), `total` the balance after it.
class ICurrencyEventListener {
public:
    virtual ~ICurrencyEventListener() = default;
    virtual void OnAmountAdded(double delta, double total, const std::string& currencyType, const std::string& tag) = 0;
    virtual void OnAmountSpent(double delta, double total, const std::string& currencyType, const std::string& tag) = 0;
};

} // namespace game::currencies
