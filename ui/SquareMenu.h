#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The square screen. A title and its close button until the screen's content comes.
class SquareMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<SquareMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
