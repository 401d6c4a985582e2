#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The overlay over a new district's cinematic. A title and its close button until the screen's content comes.
class DistrictCinematicMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<DistrictCinematicMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
