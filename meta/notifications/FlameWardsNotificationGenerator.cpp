/*
 * Builds the local notifications for the city's time-away limit and for the end of the doubled
 * income. Injection finds the notification component and keeps a handle to it, which destruction
 * uses to unsubscribe. Each generation resolves its services afresh, refills one member list
 * through Add and returns a copy of it. The city's notice is added on every run that resolves its
 * services, the doubled income's only when enough time remains.
 */
#include "meta/notifications/FlameWardsNotificationGenerator.h"

#include "game/away/AwayService.h"
#include "kernel/GameSettings.h"
#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "server/notifications/LocalPushNotificationApi.h"

#include <chrono>
#include <fmt/format.h>

namespace meta {

using platform::engine::Log;

void FlameWardsNotificationGenerator::Inject(platform::di::Container&)
{
    auto* api = platform::engine::FindObjectOfType<server::notifications::LocalPushNotificationApi>(true);
    _api = platform::engine::Handle<server::notifications::LocalPushNotificationApi>::From(api);
    InjectDependencies(api);
}

void FlameWardsNotificationGenerator::OnDestroy()
{
    if (auto* api = _api.get()) api->UnsubscribeNotificationGenerator(this);
}

std::vector<server::notifications::PendingNotification> FlameWardsNotificationGenerator::GenerateNotifications()
{
    std::shared_ptr<game::IAwayService> away;
    std::shared_ptr<video::Secondary::IVideoProfitsService> profits;
    std::shared_ptr<kernel::GameSettings> settings;
    try {
        // An expired or unset override locks to null, and the scene's container is used instead.
        auto container = containerOverride.lock();
        if (!container)
            if (auto* contexts = platform::di::Contexts::TryCurrent()) container = contexts->SceneContainer(gameObject()->scene());
        // Thrown into the catch below, so a missing container ends like a failed resolve: logged,
        // with an empty list returned.
        if (!container) throw std::runtime_error("the generator's scene has no container");
        away = container->Resolve<game::IAwayService>();
        profits = container->Resolve<video::Secondary::IVideoProfitsService>();
        settings = container->Resolve<kernel::GameSettings>();
    } catch (const std::exception& e) {
        Log::Error(std::string("Aborting push notifications register. Error resolving dependencies for Notifications: ") + e.what());
        return {};
    }
    // The list is a member, so without this a second run would return the first run's notices as
    // well.
    _pendingNotifications.clear();
    auto* texts = platform::localization::Localization::Shared();
    const auto text = [texts](const char* key) { return texts ? texts->Get(key, "NOTIFICATIONS") : std::string(key); };
    const std::string title = settings->APP_NAME;
    Add(title, text(CITY_CLOSED), away->CalculateTimeAwayLimit());
    // Add appends exactly one entry on either of its paths, so back() is the notice just made.
    _pendingNotifications.back().trackingType = CITY_CLOSED;
    const float x2 = profits->GetProfitsRemainingTime();
    // The bound is inclusive: 5.0 seconds left gives a notice, 4.9 gives none.
    if (x2 >= kMinimumX2Seconds) {
        Add(title, text(X2_ENDED), x2);
        _pendingNotifications.back().trackingType = X2_ENDED;
    }
    return _pendingNotifications;
}

void FlameWardsNotificationGenerator::Add(const std::string& title, const std::string& text, double seconds)
{
    Log::Info(fmt::format("#LocalPush# Creating notification in {} seconds with text: {}", seconds, text));
    // Dated from the notification component's clock, as its own notifications are.
    if (auto* api = LocalPushSystem()) {
        _pendingNotifications.push_back(api->CreateFakeNotification(title, text, text, std::string(), seconds));
        return;
    }
    // Whole seconds, rounded down; reached only when no component is there to make the entry.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    _pendingNotifications.emplace_back(title, text, text, std::string(), seconds, now, -1, false);
}

} // namespace meta
