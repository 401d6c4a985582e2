#pragma once

#include "ui/MenuController.h"
#include "ui/cinematics/DistrictCinematicMenu.h"

namespace ui {

// The plain controller of the district overlay: the overlay itself times the cinematic.
class DistrictCinematicMenuController : public MenuController<DistrictCinematicMenu> {
public:
    // The cinematic's start names the district before the flow shows the overlay.
    void SetDistrict(game::districts::DistrictController* district)
    {
        if (DistrictCinematicMenu* overlay = GetMenu()) overlay->SetDistrict(district);
    }
    game::districts::DistrictController* District() const
    {
        DistrictCinematicMenu* overlay = GetMenu();
        return overlay ? overlay->District() : nullptr;
    }
};

} // namespace ui
