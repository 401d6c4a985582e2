#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The districts screen. A title and its close button until the screen's content comes.
class DistrictsMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<DistrictsMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
