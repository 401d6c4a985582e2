#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/engine/Handle.h"
#include "server/notifications/LocalPushNotificationApi.h"
#include "server/notifications/LocalPushNotificationGenerator.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// The city's own local notifications, asked for when the app goes to the background: the city reaching its
// time-away limit, and the doubled income ending. Its services are looked up in the game scene's container
// at each call, since the generator may outlive one load of the scene.
class FlameWardsNotificationGenerator : public platform::engine::Component,
                                        public platform::di::IInjectable,
                                        public server::notifications::LocalPushNotificationGenerator {
public:
    static constexpr const char* CITY_CLOSED = "NOTI_CITY_CLOSED";
    static constexpr const char* X2_ENDED = "NOTI_X2_ENDED";
    // The doubled income's notice is not worth scheduling for less.
    static constexpr float kMinimumX2Seconds = 5.0f;

    static platform::di::NeedList Needs() { return {}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // Registers with the scene's local-notification component.
    void Inject(platform::di::Container& container) override;
    void OnDestroy() override;

    std::vector<server::notifications::PendingNotification> GenerateNotifications() override;
    std::string ToString() const override { return "FlameWardsNotificationGenerator"; }

    static void JsonFields(platform::json::FieldList<FlameWardsNotificationGenerator>&) {}

    // Resolved from in place of the scene's container when set (a test's composition).
    std::weak_ptr<platform::di::Container> containerOverride;

private:
    void Add(const std::string& title, const std::string& key, double seconds);

    std::vector<server::notifications::PendingNotification> _pendingNotifications;
    // At quit the notification component may be destroyed first: only a live one is told to forget us.
    platform::engine::Handle<server::notifications::LocalPushNotificationApi> _api;
};

} // namespace meta
