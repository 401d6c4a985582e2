#pragma once

#include "ui/MenuController.h"
#include "ui/cinematics/DisasterCinematicMenu.h"

#include <functional>

namespace ui {

// The disaster overlay's controller: a hide may carry a callback, run once when that hide is over.
class DisasterCinematicMenuController : public MenuController<DisasterCinematicMenu> {
public:
    using MenuController<DisasterCinematicMenu>::HideMenu;
    // Remembers the callback and hides; a hide the stack refuses still ends, so the callback still runs.
    platform::tween::Sequence HideMenu(std::function<void()> onHideFinished)
    {
        _onHideFinished = std::move(onHideFinished);
        return HideMenu();
    }

protected:
    void PostHide() override
    {
        MenuController<DisasterCinematicMenu>::PostHide();
        std::function<void()> callback = std::move(_onHideFinished);
        _onHideFinished = nullptr;
        if (callback) callback();
    }

private:
    std::function<void()> _onHideFinished;
};

} // namespace ui
