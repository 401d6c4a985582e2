#pragma once

#include "meta/statistics/IStatisticsScreens.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace game::districts {
class IDistrictsSystem;
}

namespace ui {

class FireUISystem;

// The screens the statistics refresh, answered by the game's interface root.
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
    platform::engine::Handle<FireUISystem> _uiSystem; // a scene component: goes with its scene
    // Weak: the districts reach the statistics, whose listener holds these screens.
    std::weak_ptr<game::districts::IDistrictsSystem> _districts;
};

} // namespace ui
