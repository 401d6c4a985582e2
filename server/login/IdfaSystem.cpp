/*
 * Passes control straight through the tracking explanation step, keeping an analytics provider if
 * one is bound.
 */
#include "server/login/IdfaSystem.h"

#include "platform/di/Container.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/login/IdfaConfirmationMenu.h"

namespace server {

platform::di::NeedList IdfaSystem::Needs()
{
    return {platform::di::Need::Optional<analytics::IAnalyticsProvider>()};
}

void IdfaSystem::InjectDependencies(platform::di::Container& container)
{
    _analytics = container.TryResolve<analytics::IAnalyticsProvider>();
}

void IdfaSystem::ShowMenu(bool /*showPrevious*/, std::function<void()> callback)
{
    if (callback) callback();
}

void IdfaSystem::OnMenuOk()
{
    // Hiding comes before the callback, so a callback that shows the menu again is not undone;
    // with no live menu this step is skipped.
    if (IdfaConfirmationMenu* menu = IdfaConfirmationMenu::Instance()) menu->Hide();
    if (_callback) _callback();
}

} // namespace server
