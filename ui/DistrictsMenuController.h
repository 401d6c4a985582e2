#pragma once

#include <memory>

namespace game::currencies {
class ICurrenciesService;
}
namespace game::districts {
class DistrictController;
}

namespace ui {

// The districts screen, never shown in this build; the statistics listener refreshes it when visible.
class DistrictsMenuController {
public:
    virtual ~DistrictsMenuController() = default;
    virtual bool IsVisible() const { return visible; }
    virtual void Refresh() { ++refreshes; }
    // The screen's level-up button: offered only while the district can level up, it pays the price
    // from money first. False when nothing happened.
    bool OnDistrictLevelUp(game::districts::DistrictController& district);

    // Weak: the interface root holding this screen must not keep the game's services alive.
    std::weak_ptr<game::currencies::ICurrenciesService> currencies;
    bool visible = false;
    int refreshes = 0;
};

} // namespace ui
