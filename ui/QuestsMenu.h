#pragma once

#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"

namespace ui {

// The quests screen. A title and its close button until the screen's content comes.
class QuestsMenu : public FireMenu {
public:
    static void JsonFields(platform::json::FieldList<QuestsMenu>& f) { f.Base<FireMenu>(); }
};

} // namespace ui
