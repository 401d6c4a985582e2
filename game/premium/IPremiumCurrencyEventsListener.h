#pragma once

#include <cstdint>
#include <string>

namespace game::premium {

// The outcome of a gems spend; amounts are the user record's integers.
class IPremiumCurrencyEventsListener {
public:
    virtual ~IPremiumCurrencyEventsListener() = default;
    virtual void OnGemsSpent(std::int32_t delta, std::int32_t total, const std::string& currencyType) = 0;
    virtual void OnGemsSpentError(std::int32_t total, const std::string& currencyType) = 0;
};

} // namespace game::premium
