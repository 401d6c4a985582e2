#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The settings screen. A title and its close button until the screen's content comes.
class SettingsMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<SettingsMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
