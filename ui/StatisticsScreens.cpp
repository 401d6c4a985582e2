#include "ui/StatisticsScreens.h"

#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

namespace ui {

platform::di::NeedList StatisticsScreens::Needs() { return {platform::di::Need::Of<FireUISystem>()}; }

void StatisticsScreens::Inject(platform::di::Container& container) { _uiSystem = container.Resolve<FireUISystem>(); }

bool StatisticsScreens::IsDistrictProgressStatistic(const std::string& id) const
{
    (void)id;
    return false;
}

void StatisticsScreens::RefreshMainMenuAlerts() { _uiSystem->MainMenu().RefreshAlerts(); }

bool StatisticsScreens::IsDistrictsScreenVisible() const { return _uiSystem->districtsMenuController->IsVisible(); }

void StatisticsScreens::RefreshDistrictsScreen() { _uiSystem->districtsMenuController->Refresh(); }

bool StatisticsScreens::IsPrestigeScreenVisible() const { return _uiSystem->prestigeMenuController->IsVisible(); }

void StatisticsScreens::RefreshPrestigeScreen() { _uiSystem->prestigeMenuController->Refresh(); }

} // namespace ui
