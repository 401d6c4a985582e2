#pragma once

#include <cstdint>
#include <string>

namespace game::premium {

// The gems: a resource of the logged-in user's record that the server owns and spends.
class IPremiumCurrencyController {
public:
    virtual ~IPremiumCurrencyController() = default;
    virtual std::string CurrencyType() const = 0;
    virtual bool CanAffordPremiumPrice(std::int32_t amount) const = 0;
    virtual std::int32_t GetPremiumAmount() const = 0;
    // Asks the server; the outcome reaches the premium listener.
    virtual void SpendPremiumCurrency(std::int32_t amount) = 0;
};

} // namespace game::premium
