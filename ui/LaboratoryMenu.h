#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The laboratory screen. A title and its close button until the screen's content comes.
class LaboratoryMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<LaboratoryMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
