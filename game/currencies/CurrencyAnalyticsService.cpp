/*
 * Turns a currency change into a resource event with a whole 32-bit amount and passes it to the
 * analytics provider, whose answer becomes the result of SendEvent.
 */
#include "game/currencies/CurrencyAnalyticsService.h"

#include "server/analytics/IAnalyticsProvider.h"

#include <cmath>
#include <limits>

namespace game::currencies {

std::int32_t CurrencyAnalyticsService::RoundedAmount(double amount)
{
    // Tested first, because every range comparison below is false for a NaN and it would reach the
    // cast.
    if (std::isnan(amount)) {
        return 0;
    }
    double rounded = std::round(amount); // halves away from zero ...
    // For 2.5, std::round gives 3, but 2 * round(1.25) gives 2; for 3.5, 2 * round(1.75) gives 4.
    if (std::fabs(amount - std::trunc(amount)) == 0.5) {
        rounded = 2.0 * std::round(amount / 2.0); // ... except that a half goes to the even neighbour
    }
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Casting a double outside the integer's range is undefined, so the limits, and with them the
    // infinities, are handled before the cast.
    if (rounded <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (rounded >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

bool CurrencyAnalyticsService::SendEvent(server::analytics::ResourceEvent::EType type, const std::string& itemType,
                                         const std::string& itemId, double amount, const std::string& currencyType)
{
    if (!_analyticsProvider || !_sendAnalytics) {
        return false;
    }
    server::analytics::ResourceEvent resourceEvent(type, itemType, itemId, RoundedAmount(amount), currencyType);
    return _analyticsProvider->SendEvent(resourceEvent);
}

void CurrencyAnalyticsService::SetAnalitycsProvider(
    std::shared_ptr<server::analytics::IAnalyticsProvider> analyticsProvider)
{
    _analyticsProvider = std::move(analyticsProvider);
}

} // namespace game::currencies
