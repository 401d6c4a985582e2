#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The prestige screen. A title and its close button until the screen's content comes.
class PrestigeMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<PrestigeMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
