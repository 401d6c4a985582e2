/*
 * Turns the days since the player's first session and a tapped notification into goal ids for the
 * goals system. Repeating the retention check is harmless, because GoalSystem::Reach ignores an id
 * that is already marked. The three services are optional, and a check reaches nothing when one it
 * needs is absent.
 */
#include "meta/goals/CommonGoals.h"

#include "kernel/time/ITimeService.h"
#include "meta/IGoalsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/UserModel.h"
#include "server/notifications/NotificationsReceived.h"

#include <chrono>

namespace meta {

namespace {
std::string Format(const char* pattern, int value)
{
    // The pattern must contain "{0}", or replace would throw on the position find returns. "D{0}"
    // with 7 becomes "D7".
    std::string text = pattern;
    text.replace(text.find("{0}"), 3, std::to_string(value));
    return text;
}
} // namespace

std::string CommonGoalsHelper::GetOnlineDayGoalFormat(int day) { return Format(ONLINE_DAYS, day); }
std::string CommonGoalsHelper::GetNotificationFormat(int id) { return Format(NOTIFICATION, id); }

platform::di::NeedList CommonGoals::Needs()
{
    using platform::di::Need;
    return {Need::Optional<kernel::ITimeService>(), Need::Optional<server::UserModel>(), Need::Optional<IGoalsSystem>()};
}

void CommonGoals::Inject(platform::di::Container& container)
{
    _timeService = container.TryResolve<kernel::ITimeService>();
    _userModel = container.TryResolve<server::UserModel>();
    _goals = container.TryResolve<IGoalsSystem>();
}

int CommonGoals::DaysBetweenDates(std::int64_t fromUnixSeconds, std::int64_t toUnixSeconds)
{
    using namespace std::chrono;
    // Both times are cut to their UTC date before subtracting, so 23:59 to 00:01 the next day
    // counts as 1.
    const auto from = floor<days>(sys_seconds{seconds{fromUnixSeconds}});
    const auto to = floor<days>(sys_seconds{seconds{toUnixSeconds}});
    return static_cast<int>((to - from).count());
}

int CommonGoals::GetDaysSinceFirstSession() const
{
    if (!_timeService || !_userModel) return 0;
    return DaysBetweenDates(_userModel->first_session, _timeService->RealTime());
}

void CommonGoals::RefreshRetentionAnalytics()
{
    if (!_goals || !_userModel) return;
    // Without a registration time every day since 1970 would count, marking D1-D180 wrongly for good.
    if (_userModel->first_session <= 0) {
        platform::engine::Log::Warning("#Goals# the player has no first session time; no retention goal is reached");
        return;
    }
    const int days = GetDaysSinceFirstSession();
    if (days <= 0) return;
    // Earlier thresholds are tried too, so a player first seen again on day 8 gets D1 to D7
    // together.
    for (const int day : GOALS_RETENTION_DATES)
        if (day <= days) _goals->Reach(CommonGoalsHelper::GetOnlineDayGoalFormat(day));
}

void CommonGoals::CheckNotificationClicked()
{
    auto& clicked = server::notifications::NotificationsReceived::clickedNotification();
    if (clicked && _goals) _goals->Reach(CommonGoalsHelper::GetNotificationFormat(clicked->id));
    // The reference is to the shared slot, so the tap is used up even when there is no goals
    // system.
    clicked.reset();
}

} // namespace meta
