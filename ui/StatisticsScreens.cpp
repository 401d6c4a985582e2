#include "ui/StatisticsScreens.h"

#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/models/StatisticConstants.h"
#include "platform/di/Container.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "ui/FireUISystem.h"

namespace ui {

platform::di::NeedList StatisticsScreens::Needs()
{
    return {platform::di::Need::Of<FireUISystem>(), platform::di::Need::Optional<game::districts::IDistrictsSystem>()};
}

void StatisticsScreens::Inject(platform::di::Container& container)
{
    _uiSystem = container.Resolve<FireUISystem>().get();
    _districts = container.TryResolve<game::districts::IDistrictsSystem>();
}

bool StatisticsScreens::IsDistrictProgressStatistic(const std::string& id) const
{
    // Every statistic change asks this; only the fires-down keys can be a district's, and the other
    // ids leave before the district list is copied.
    if (!std::string_view(id).starts_with(game::StatisticConstants::GlobalFiresDown)) return false;
    auto districts = _districts.lock();
    if (!districts) return false;
    // Asked on every change of a statistic, several times a game minute: no list of the districts is made.
    return districts->Any([&id](const game::districts::DistrictController& district) {
        return district.Progress() && district.Progress()->IsProgressStatistic(id);
    });
}

void StatisticsScreens::RefreshMainMenuAlerts()
{
    if (FireMainMenu* main = _uiSystem ? _uiSystem->MainMenu() : nullptr) main->RefreshAlerts();
}

bool StatisticsScreens::IsDistrictsScreenVisible() const { return _uiSystem->districtsMenuController->IsVisible(); }

void StatisticsScreens::RefreshDistrictsScreen() { _uiSystem->districtsMenuController->Refresh(); }

bool StatisticsScreens::IsPrestigeScreenVisible() const { return _uiSystem->prestigeMenuController->IsVisible(); }

void StatisticsScreens::RefreshPrestigeScreen() { _uiSystem->prestigeMenuController->Refresh(); }

} // namespace ui
