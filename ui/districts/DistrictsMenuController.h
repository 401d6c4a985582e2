#pragma once

#include "platform/engine/Handle.h"
#include "ui/MenuController.h"
#include "ui/districts/DistrictsMenu.h"
#include "ui/districts/IDistrictsMenuEventsListener.h"

#include <memory>

namespace game {
class GameSystem;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace meta {
class IGameplayEventsListener;
}

namespace ui {

// The districts screen's controller: it levels districts up at once and hands unlocks to the district
// cinematic, which pays, loads and binds. The statistics listener refreshes it while it is up.
class DistrictsMenuController : public MenuController<DistrictsMenu>, public IDistrictsMenuEventsListener {
public:
    static constexpr const char* DISTRICT_ID_VARIABLE = "districtId";
    static constexpr const char* START_CINEMATIC_EVENT = "START_CINEMATIC";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The screen's cards, then which of them show, at the screen's next frame however often it is
    // asked within one: the statistics ask at every fire put out.
    virtual void Refresh();
    // Offered only while the district can level up; it pays the price from money first. False when
    // nothing happened.
    bool OnDistrictLevelUp(game::districts::DistrictController& district) override;
    void OnDistrictUnlockClick(game::districts::DistrictController& district) override;

    // Weak: the interface root holding this screen must not keep the game's services alive.
    std::weak_ptr<game::currencies::ICurrenciesService> currencies;
    platform::engine::Handle<game::GameSystem> _gameSystem; // a scene component: goes with its scene
    std::weak_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;
    int refreshes = 0;
};

} // namespace ui
