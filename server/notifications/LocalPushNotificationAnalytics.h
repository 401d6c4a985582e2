/*
 * Keeps a shared analytics provider and sends it an event for notifications that carry tracking
 * data.
 */
#pragma once

#include "platform/sdk/LocalNotificationPackage.h"

#include <memory>

namespace server::analytics {
class IAnalyticsProvider;
}

namespace server::notifications {

// Reports a tapped notification that carries a tracking type.
class LocalPushNotificationAnalytics {
public:
    // LocalPushNotificationApi::SendNotification writes this same key as a literal, so both must
    // change together or clicks go unreported.
    static constexpr const char* TRACKING_ID = "TrackingType";
    explicit LocalPushNotificationAnalytics(std::shared_ptr<analytics::IAnalyticsProvider> provider)
        : _analyticsProvider(std::move(provider))
    {
    }
    void SendNotificationEvent(const platform::sdk::LocalNotificationPackage::Notification& notification);

private:
    std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;
};

} // namespace server::notifications
