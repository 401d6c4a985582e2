/*
 * Translates a reached goal's id into an analytics event. OnGoalReached has Split cut the id at
 * its slashes, then adds the player's age in hours and sends the result. Without an analytics
 * provider nothing is sent.
 */
#include "meta/goals/GoalsEventListener.h"

#include "kernel/time/ITimeService.h"
#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"

namespace meta {

platform::di::NeedList GoalsEventListener::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::analytics::IAnalyticsProvider>(), Need::Optional<server::UserModel>(),
            Need::Optional<kernel::ITimeService>()};
}

void GoalsEventListener::Inject(platform::di::Container& container)
{
    _analytics = container.TryResolve<server::analytics::IAnalyticsProvider>();
    _userModel = container.TryResolve<server::UserModel>();
    _timeService = container.TryResolve<kernel::ITimeService>();
}

GoalsEventListener::Event GoalsEventListener::Split(const std::string& goalId)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For "A/B/C" the loop pushes "A" and "B", and the line after it adds the remaining "C".
    for (std::size_t at; (at = goalId.find('/', start)) != std::string::npos; start = at + 1) parts.push_back(goalId.substr(start, at - start));
    parts.push_back(goalId.substr(start));
    Event event;
    event.name = parts.back();
    // An id without a slash, such as "D7", gets no categories, not even "Goals".
    if (parts.size() > 1) {
        event.categories.push_back("Goals");
        event.categories.insert(event.categories.end(), parts.begin(), parts.end() - 1);
    }
    return event;
}

void GoalsEventListener::OnGoalReached(const std::string& goalId)
{
    if (goalId.empty()) return;
    Event event = Split(goalId);
    // An id ending in a slash has an empty name and is dropped.
    if (event.name.empty() || !_analytics) return;
    const double now = _timeService ? _timeService->RealTime() : 0;
    const double registered = _userModel ? _userModel->first_session : 0;
    // Subtracted as doubles, since a float would round present Unix times to steps of 128 seconds.
    // 5400 seconds become 1.5 hours.
    const float hours = static_cast<float>((now - registered) / 60.0 / 60.0);
    std::optional<std::vector<std::string>> categories;
    if (!event.categories.empty()) categories = std::move(event.categories);
    _analytics->SendEvent(server::analytics::DesignEvent(event.name, std::nullopt, std::move(categories), hours));
}

} // namespace meta
