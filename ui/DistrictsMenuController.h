#pragma once

#include <memory>

namespace platform::di {
class Container;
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

    // The money is looked up when the button is pressed: the interface root holding this screen must not
    // keep the game's services alive.
    void Inject(platform::di::Container& container);
    // The screen's level-up button: offered only while the district can level up, it pays the price
    // from money first. False when nothing happened.
    bool OnDistrictLevelUp(game::districts::DistrictController& district);

    bool visible = false;
    int refreshes = 0;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace ui
