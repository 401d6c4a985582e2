#pragma once

#include "server/notifications/IPushNotificationProvider.h"

#include <map>
#include <memory>

namespace platform::sdk {
class LocalNotificationPackage;
}

namespace server::notifications {

// The notification service over the device's local-notification package (the shared one unless given).
class LocalNotificationProvider : public IPushNotificationProvider {
public:
    LocalNotificationProvider() = default;
    explicit LocalNotificationProvider(std::shared_ptr<platform::sdk::LocalNotificationPackage> package)
        : _package(std::move(package))
    {
    }
    // The package's callbacks point here, so they go with the provider.
    ~LocalNotificationProvider() override { Destroy(); }
    LocalNotificationProvider(const LocalNotificationProvider&) = delete;
    LocalNotificationProvider& operator=(const LocalNotificationProvider&) = delete;

    int AddNotificationReceived(NotificationReceivedEvent handler) override;
    void RemoveNotificationReceived(int handle) override;
    // Attaches the package's callbacks, then initialises it (the app handles received notifications;
    // first id 0; ids not incremented).
    void Initialize() override;
    void Destroy() override;
    void CheckForNotifications() override {}
    // A random id from 0 to 2147483646 for a notification at `Date`, titled `Title` and worded `SubTitle`.
    int ScheduleNotification(const NotificationArgs& args) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;

private:
    platform::sdk::LocalNotificationPackage& Package();

    std::shared_ptr<platform::sdk::LocalNotificationPackage> _package;
    std::map<int, NotificationReceivedEvent> _received;
    int _nextHandle = 1;
    bool _attached = false;
};

} // namespace server::notifications
