#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The cards collection screen. A title and its close button until the screen's content comes.
class CardsCollectionMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<CardsCollectionMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
