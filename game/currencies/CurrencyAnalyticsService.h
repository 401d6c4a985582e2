#pragma once

#include "server/analytics/ResourceEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::analytics {
class IAnalyticsProvider;
}

namespace game::currencies {

// Reports a currency's changes as resource events.
class CurrencyAnalyticsService {
public:
    CurrencyAnalyticsService() = default;

    // False, and nothing is sent, without a provider or while sending is off.
    bool SendEvent(server::analytics::ResourceEvent::EType type, const std::string& itemType, const std::string& itemId,
                   double amount, const std::string& currencyType);
    void SetAnalitycsProvider(std::shared_ptr<server::analytics::IAnalyticsProvider> analyticsProvider);
    void SetSendAnalytics(bool hasToSend) { _sendAnalytics = hasToSend; }
    bool IsSendingAnalytics() const { return _sendAnalytics; }

    // The event's whole amount: nearest integer, a half to the even neighbour. The event field is a
    // 32-bit integer, so values beyond its range are clamped to it and a NaN becomes 0.
    static std::int32_t RoundedAmount(double amount);

private:
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
    bool _sendAnalytics = true;
};

} // namespace game::currencies
