#pragma once

#include "server/notifications/PendingNotification.h"

#include <string>
#include <vector>

namespace server::notifications {

class LocalPushNotificationApi;

// Base of the game's notification generators: asked at every pause for the notifications it wants.
class LocalPushNotificationGenerator {
public:
    virtual ~LocalPushNotificationGenerator() = default;
    // Stores the component and registers with it.
    void InjectDependencies(LocalPushNotificationApi* api);
    LocalPushNotificationApi* LocalPushSystem() const { return _api; }
    virtual std::vector<PendingNotification> GenerateNotifications() = 0;
    virtual std::string ToString() const { return "LocalPushNotificationGenerator"; }

private:
    LocalPushNotificationApi* _api = nullptr;
};

} // namespace server::notifications
