#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The card-pack prizes screen. A title and its close button until the screen's content comes.
class GachaPrizesMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<GachaPrizesMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
