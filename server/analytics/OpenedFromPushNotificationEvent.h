#pragma once

#include "server/analytics/IEvent.h"

namespace server::analytics {

// The app was opened from a push notification.
class OpenedFromPushNotificationEvent : public IEvent {};

} // namespace server::analytics
