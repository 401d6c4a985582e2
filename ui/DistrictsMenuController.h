#pragma once

#include "ui/DistrictsMenu.h"
#include "ui/MenuController.h"

#include <memory>

namespace game::currencies {
class ICurrenciesService;
}
namespace game::districts {
class DistrictController;
}

namespace ui {

// The districts screen's controller; the statistics listener refreshes it while it is up.
class DistrictsMenuController : public MenuController<DistrictsMenu> {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void Refresh() { ++refreshes; }
    // The screen's level-up button: offered only while the district can level up, it pays the price
    // from money first. False when nothing happened.
    bool OnDistrictLevelUp(game::districts::DistrictController& district);

    // Weak: the interface root holding this screen must not keep the game's services alive.
    std::weak_ptr<game::currencies::ICurrenciesService> currencies;
    int refreshes = 0;
};

} // namespace ui
