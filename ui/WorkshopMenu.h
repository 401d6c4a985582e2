#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The workshop screen. A title and its close button until the screen's content comes.
class WorkshopMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<WorkshopMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
