/*
 * Reports tutorial progress as design events grouped under "Tutorial" and the tutorial's id. The
 * analytics provider is optional: without one the send methods return before building an event, so
 * callers needn't check for it.
 */
#include "meta/tutorials/game/FireTutorialAnalyticsService.h"

#include "platform/di/Container.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <fmt/format.h>

namespace meta::tutorials {

platform::di::NeedList FireTutorialAnalyticsService::Needs()
{
    using platform::di::Need;
    // Declared optional to match the TryResolve in Inject, which accepts that no provider is
    // registered.
    return {Need::Optional<server::analytics::IAnalyticsProvider>()};
}

void FireTutorialAnalyticsService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<server::analytics::IAnalyticsProvider>());
}

// A null provider is accepted and turns sending off.
void FireTutorialAnalyticsService::InjectDependencies(std::shared_ptr<server::analytics::IAnalyticsProvider> analytics)
{
    _analytics = std::move(analytics);
}

void FireTutorialAnalyticsService::SendTutorialStartedAnalytic(const std::string& tutorialId)
{
    if (!_analytics) return;
    _analytics->SendEvent(server::analytics::DesignEvent("Start", std::nullopt, std::vector<std::string>{"Tutorial", tutorialId}));
}

void FireTutorialAnalyticsService::SendTutorialStepCompletedAnalytic(const std::string& tutorialId, int step)
{
    if (!_analytics) return;
    // Padding keeps steps up to 99 in text order: 3 becomes "03", 12 stays "12" and 123 stays
    // "123". The additional "Steps" level separates them from "Start" and "Finish".
    _analytics->SendEvent(server::analytics::DesignEvent(fmt::format("{:02}", step), std::nullopt,
                                                         std::vector<std::string>{"Tutorial", tutorialId, "Steps"}));
}

void FireTutorialAnalyticsService::SendTutorialFinishedAnalytic(const std::string& tutorialId)
{
    if (!_analytics) return;
    _analytics->SendEvent(server::analytics::DesignEvent("Finish", std::nullopt, std::vector<std::string>{"Tutorial", tutorialId}));
}

} // namespace meta::tutorials
