#pragma once

#include "ui/FireStationMenu.h"
#include "ui/MenuController.h"

namespace ui {

class FireStationMenuController : public MenuController<FireStationMenu> {
public:
    // The tab the screen opens on; the flow sets it before the show.
    void Setup(FireStationMenu::eTabGroup tab) { _tab = tab; }
    FireStationMenu::eTabGroup Tab() const { return _tab; }

private:
    FireStationMenu::eTabGroup _tab = FireStationMenu::eTabGroup::VEHICLES;
};

} // namespace ui
