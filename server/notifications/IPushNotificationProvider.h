#pragma once

#include "server/notifications/NotificationArgs.h"

#include <functional>
#include <string>

namespace server::notifications {

// The device's notification service as the kernel binds it. Operations in slot order.
class IPushNotificationProvider {
public:
    // Told the title of each notification received.
    using NotificationReceivedEvent = std::function<void(const std::string& title)>;

    virtual ~IPushNotificationProvider() = default;
    virtual int AddNotificationReceived(NotificationReceivedEvent handler) = 0;
    virtual void RemoveNotificationReceived(int handle) = 0;
    virtual void Initialize() = 0;
    virtual void Destroy() = 0;
    virtual void CheckForNotifications() = 0;
    // The scheduled notification's id, or -1 when the service is not ready.
    virtual int ScheduleNotification(const NotificationArgs& args) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
};

} // namespace server::notifications
