/*
 * Decides which analytics settings the scene runs with and passes them, with the container, to
 * AnalyticsRoutingInstaller.
 */
#include "server/analytics/DIAnalyticsControllerInstaller.h"

#include "platform/engine/Application.h"
#include "server/analytics/AnalyticsRoutingInstaller.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/SettingsHack.h"

namespace server::analytics {

std::shared_ptr<AnalyticsSettings> DIAnalyticsControllerInstaller::ChooseSettings(
    std::shared_ptr<AnalyticsSettings> own, const SettingsHack* hack, bool developmentBuild)
{
    // All three conditions must hold; a hack without settings of its own falls back to the
    // installer's, which may be null.
    if (developmentBuild && hack != nullptr && hack->analyticsSettings) return hack->analyticsSettings;
    return own;
}

void DIAnalyticsControllerInstaller::InstallBindings(platform::di::Container& container)
{
    auto* app = platform::engine::Application::TryCurrent();
    // With no running application this is false, so a hack is ignored.
    const bool development = app != nullptr && app->Facts().developmentBuild;
    AnalyticsRoutingInstaller::Install(container, ChooseSettings(analyticsSettings, SettingsHack::Current(), development));
}

} // namespace server::analytics
