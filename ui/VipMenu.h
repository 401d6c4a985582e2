#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The VIP visitor popup. A title and its close button until the screen's content comes.
class VipMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<VipMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
