#pragma once

#include "ui/DisasterCinematicMenu.h"
#include "ui/MenuController.h"

#include <functional>

namespace ui {

// The overlay over the disaster tour.
class DisasterCinematicMenuController : public MenuController<DisasterCinematicMenu> {
public:
    using MenuController<DisasterCinematicMenu>::HideMenu;
    // Hides the overlay and calls back once the hide is over (also when the overlay was not up).
    void HideMenu(std::function<void()> onHidden)
    {
        platform::tween::Sequence sequence = HideMenu();
        if (onHidden) sequence.AppendCallback(std::move(onHidden));
    }
};

} // namespace ui
