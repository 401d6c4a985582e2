/*
 * Fetches an optional analytics provider on injection, initializes it when the task starts and
 * completes in the same call. Without a provider the task still completes.
 */
#include "server/analytics/TaskInitAnalytics.h"

#include "platform/di/Container.h"
#include "server/analytics/IAnalyticsProvider.h"

namespace server::analytics {

platform::di::NeedList TaskInitAnalytics::Needs()
{
    platform::di::NeedList needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Optional<IAnalyticsProvider>());
    return needs;
}

void TaskInitAnalytics::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _analyticsController = container.TryResolve<IAnalyticsProvider>();
}

void TaskInitAnalytics::DoStart()
{
    dontRunAgain = true;
    if (_analyticsController) _analyticsController->Initialize();
    Complete();
}

void TaskInitAnalytics::OnApplicationPause(bool paused)
{
    // Called for both directions of a pause; only the return, paused == false, reaches the
    // provider.
    if (!paused && _analyticsController) _analyticsController->Resume();
}

} // namespace server::analytics
