#pragma once

#include "meta/statistics/IStatisticsScreens.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace ui {

class FireUISystem;

// The screens the statistics refresh, answered by the game's interface root. No district has a
// progress statistic until districts exist.
class StatisticsScreens final : public meta::statistics::IStatisticsScreens, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    bool IsDistrictProgressStatistic(const std::string& id) const override;
    void RefreshMainMenuAlerts() override;
    bool IsDistrictsScreenVisible() const override;
    void RefreshDistrictsScreen() override;
    bool IsPrestigeScreenVisible() const override;
    void RefreshPrestigeScreen() override;

private:
    std::shared_ptr<FireUISystem> _uiSystem;
};

} // namespace ui
