#pragma once

#include "game/prestige/PrestigeLevelUpData.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace ui {

// The prestige screen, never shown in this build; the statistics listener refreshes it when visible.
class PrestigeMenuController {
public:
    virtual ~PrestigeMenuController() = default;
    virtual bool IsVisible() const { return visible; }
    virtual void Refresh() { ++refreshes; }

    // The services are looked up when the button is pressed: the prestige service itself reaches this
    // screen through the interface root.
    void Inject(platform::di::Container& container);
    // Takes the figures the screen shows from before the level-up, then levels up and refreshes.
    void OnPrestigeButtonClick();

    bool visible = false;
    int refreshes = 0;
    // The figures of the last press.
    game::PrestigeLevelUpData levelUpData;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace ui
