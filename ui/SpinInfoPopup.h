#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The gacha spin information popup. A title and its close button until the screen's content comes.
class SpinInfoPopup : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<SpinInfoPopup>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
