/*
 * Identifies the user to the analytics provider and then, if the first-session callback says so,
 * sends the session event, all within one start call. Provider and user model are both optional,
 * and the task completes whichever of them is absent.
 */
#include "server/analytics/TaskTrackAppLaunch.h"

#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"

namespace server::analytics {

platform::di::NeedList TaskTrackAppLaunch::Needs()
{
    platform::di::NeedList needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Optional<IAnalyticsProvider>());
    needs.push_back(platform::di::Need::Optional<server::UserModel>());
    return needs;
}

void TaskTrackAppLaunch::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _analyticsController = container.TryResolve<IAnalyticsProvider>();
    _userModel = container.TryResolve<server::UserModel>();
}

void TaskTrackAppLaunch::DoStart()
{
    if (_analyticsController) {
        // A set callback wins even when it returns an empty id; the user model is read only when
        // no callback is set.
        const std::string userId = localUserId ? localUserId() : (_userModel ? _userModel->id_user : std::string());
        _analyticsController->SetUserId(userId);
        if (isFirstSessionOfDay && isFirstSessionOfDay()) {
            DesignEvent::ParameterMap parameters;
            // Amounts become decimal text; for a repeated name the later amount replaces the
            // earlier.
            if (resourceAmounts)
                for (const auto& [name, amount] : resourceAmounts()) parameters[name] = std::to_string(amount);
            const DesignEvent session("SESSION", parameters, std::nullopt, 0.0f);
            _analyticsController->SendEvent(session);
        }
    }
    Complete();
}

} // namespace server::analytics
