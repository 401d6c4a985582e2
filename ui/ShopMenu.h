#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The shop screen. A title and its close button until the screen's content comes.
class ShopMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<ShopMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
