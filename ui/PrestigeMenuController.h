#pragma once

#include "game/prestige/PrestigeLevelUpData.h"
#include "ui/MenuController.h"
#include "ui/PrestigeMenu.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace ui {

// The prestige screen's controller; the statistics listener refreshes it while it is up.
class PrestigeMenuController : public MenuController<PrestigeMenu> {
public:
    virtual void Refresh() { ++refreshes; }

    // The services are looked up when the button is pressed: the prestige service itself reaches this
    // screen through the interface root.
    void Inject(platform::di::Container& container) override;
    // Takes the figures the screen shows from before the level-up, then levels up and refreshes.
    void OnPrestigeButtonClick();

    int refreshes = 0;
    // The figures of the last press.
    game::PrestigeLevelUpData levelUpData;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace ui
