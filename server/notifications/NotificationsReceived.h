#pragma once

#include "platform/sdk/LocalNotificationPackage.h"

#include <optional>
#include <vector>

namespace server::notifications {

// The notification the player opened the app from, and the last ones the package reported received.
// One value each for the whole process; the goals read and clear clickedNotification.
struct NotificationsReceived {
    static std::optional<platform::sdk::LocalNotificationPackage::Notification>& clickedNotification()
    {
        static std::optional<platform::sdk::LocalNotificationPackage::Notification> value;
        return value;
    }
    static std::vector<platform::sdk::LocalNotificationPackage::Notification>& receivedNotifications()
    {
        static std::vector<platform::sdk::LocalNotificationPackage::Notification> value;
        return value;
    }
};

} // namespace server::notifications
