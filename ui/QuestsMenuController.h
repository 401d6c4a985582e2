#pragma once

#include "ui/MenuController.h"
#include "ui/QuestsMenu.h"

namespace ui {

class QuestsMenuController : public MenuController<QuestsMenu> {
};

} // namespace ui
