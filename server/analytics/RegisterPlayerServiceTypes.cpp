/*
 * Binds component classes to text names in the registry it is handed, reaching past the analytics
 * namespace to the bundle loading task and two notification components. It keeps no state of its
 * own, so the registry carries the whole result.
 */
#include "server/analytics/RegisterPlayerServiceTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "server/analytics/DIAnalyticsControllerInstaller.h"
#include "server/analytics/SettingsHack.h"
#include "server/analytics/TaskInitAnalytics.h"
#include "server/analytics/TaskTrackAppLaunch.h"
#include "server/assets/TaskLoadBundles.h"
#include "server/notifications/FirebaseMessagingController.h"
#include "server/notifications/LocalPushNotificationApi.h"

namespace server::analytics {

void RegisterPlayerServiceTypes(platform::engine::TypeRegistry& registry)
{
    // The name is a separate string, so renaming a class in C++ leaves its registered name as it
    // was.
    registry.RegisterComponent<TaskInitAnalytics>("TaskInitAnalytics");
    registry.RegisterComponent<TaskTrackAppLaunch>("TaskTrackAppLaunch");
    registry.RegisterComponent<DIAnalyticsControllerInstaller>("DIAnalyticsControllerInstaller");
    registry.RegisterComponent<SettingsHack>("SettingsHack");
    registry.RegisterComponent<server::assets::TaskLoadBundles>("TaskLoadBundles");
    registry.RegisterComponent<server::notifications::FirebaseMessagingController>("FirebaseMessagingController");
    registry.RegisterComponent<server::notifications::LocalPushNotificationApi>("LocalPushNotificationApi");
}

} // namespace server::analytics
