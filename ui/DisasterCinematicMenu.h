#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The overlay over the disaster tour. A title and its close button until the screen's content comes.
class DisasterCinematicMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<DisasterCinematicMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
