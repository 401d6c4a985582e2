#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The fire station screen: its vehicles and perks tabs. A title and its close button until the screen's
// content comes.
class FireStationMenu : public FireMenu {
public:
    enum class eTabGroup { VEHICLES = 0, PERKS = 1 };

    static void JsonFields(platform::json::FieldList<FireStationMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
