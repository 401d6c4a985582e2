/*
 * Tells the container how to build the analytics objects: the settings, the service adapters and
 * the controller that takes all of them. The instance method only forwards its stored settings to
 * the static one, which can also be called directly.
 */
#include "server/analytics/AnalyticsRoutingInstaller.h"

#include "platform/di/Container.h"
#include "server/analytics/AnalyticsController.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/AppsFlyerAnalyticsProvider.h"
#include "server/analytics/AppsFlyerCallbackListener.h"
#include "server/analytics/AppsFlyerSettings.h"
#include "server/analytics/EditorAnalyticsProvider.h"
#include "server/analytics/FacebookAnalyticsProvider.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"
#include "server/analytics/GameAnalyticsProvider.h"

namespace server::analytics {

// Passes a copy of the pointer, so the installer still holds its settings after Install has moved
// from the argument.
void AnalyticsRoutingInstaller::InstallBindings(platform::di::Container& container) { Install(container, _settings); }

void AnalyticsRoutingInstaller::Install(platform::di::Container& container, std::shared_ptr<AnalyticsSettings> settings)
{
    // An AppsFlyerSettings binding made before this call stays in force, and the same goes for the
    // callback listener below. The remaining types are bound without such a check.
    if (!container.HasBinding<AppsFlyerSettings>())
        container.Bind<AppsFlyerSettings>()
            .FromMethod([](platform::di::Container&) { return AppsFlyerSettings::ForCurrentApplication(); })
            .AsSingle();
    if (!container.HasBinding<AppsFlyerCallbackListener>())
        container.Bind<AppsFlyerCallbackListener>()
            .FromMethod([](platform::di::Container&) { return std::make_shared<AppsFlyerCallbackListener>(); })
            .AsSingle();
    if (settings) {
        container.Bind<AnalyticsSettings>().FromInstance(std::move(settings));
    } else {
        container.Bind<AnalyticsSettings>()
            .FromMethod([](platform::di::Container&) { return AnalyticsSettings::ForCurrentApplication(); })
            .AsSingle();
    }
    container.Bind<GameAnalyticsProvider>().AsSingle().WithConstructor<AnalyticsSettings>();
    container.Bind<FacebookAnalyticsProvider>().AsSingle().WithConstructor<AnalyticsSettings>();
    // The adapter's fourth constructor parameter, the client, is not listed and keeps its null
    // default, so the adapter falls back to AttributionClient::Shared().
    container.Bind<AppsFlyerAnalyticsProvider>().AsSingle().WithConstructor<AppsFlyerSettings, AppsFlyerCallbackListener, AnalyticsSettings>();
    container.Bind<FirebaseAnalyticsProvider>().AsSingle();
    container.Bind<EditorAnalyticsProvider>().AsSingle();
    // The types listed for the constructor must stay in the order of its parameters.
    container.BindInterfacesAndSelfTo<AnalyticsController>()
        .AsSingle()
        .WithConstructor<GameAnalyticsProvider, FacebookAnalyticsProvider, AppsFlyerAnalyticsProvider,
                         FirebaseAnalyticsProvider, EditorAnalyticsProvider, AnalyticsSettings>();
}

} // namespace server::analytics
