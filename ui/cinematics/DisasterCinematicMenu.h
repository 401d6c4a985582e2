#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The overlay over the disaster tour: letterbox bars whose show and hide are those of its menu
// animation.
class DisasterCinematicMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<DisasterCinematicMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
