/*
 * Turns changes of double counters into screen refreshes, choosing the screens by the counter's
 * id. The new value is ignored, as it is not passed on to the screens.
 */
#include "meta/statistics/StatisticsEventsListener.h"

#include "game/models/StatisticConstants.h"
#include "meta/statistics/IStatisticsScreens.h"
#include "platform/di/Container.h"

namespace meta::statistics {

platform::di::NeedList StatisticsEventsListener::Needs()
{
    // Headless compositions and tests run without screens.
    return {platform::di::Need::Optional<IStatisticsScreens>()};
}

void StatisticsEventsListener::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<IStatisticsScreens>());
}

void StatisticsEventsListener::InjectDependencies(std::shared_ptr<IStatisticsScreens> screens)
{
    _screens = std::move(screens);
}

// Only double counters drive these screens, so integer and float changes are dropped.
void StatisticsEventsListener::OnStatisticIntValueChanged(const std::string&, std::int32_t) {}

void StatisticsEventsListener::OnStatisticFloatValueChanged(const std::string&, float) {}

void StatisticsEventsListener::OnStatisticDoubleValueChanged(const std::string& id, double)
{
    if (!_screens) {
        return;
    }
    if (_screens->IsDistrictProgressStatistic(id)) {
        // The alerts are refreshed even while the districts screen is hidden; the screen itself
        // only while it is visible.
        _screens->RefreshMainMenuAlerts();
        if (_screens->IsDistrictsScreenVisible()) {
            _screens->RefreshDistrictsScreen();
        }
    }
    // Tested apart from the district check, not as its alternative, so one id that meets both
    // conditions refreshes both screens.
    if (id == game::StatisticConstants::GlobalFiresDown && _screens->IsPrestigeScreenVisible()) {
        _screens->RefreshPrestigeScreen();
    }
}

} // namespace meta::statistics
