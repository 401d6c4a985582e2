/*
 * A clicked notification is turned into one analytics event, named by the notification's tracking
 * value.
 */
#include "server/notifications/LocalPushNotificationAnalytics.h"

#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"

namespace server::notifications {

void LocalPushNotificationAnalytics::SendNotificationEvent(
    const platform::sdk::LocalNotificationPackage::Notification& notification)
{
    const auto it = notification.userData.find(TRACKING_ID);
    // A missing or empty tracking value, or no provider, means nothing is sent, so untracked
    // notifications pass through quietly.
    if (it == notification.userData.end() || it->second.empty() || !_analyticsProvider) return;
    analytics::DesignEvent event(it->second, analytics::DesignEvent::ParameterMap{},
                                 std::vector<std::string>{"NOTIFICATION_CLICK"});
    _analyticsProvider->SendEvent(event);
}

} // namespace server::notifications
