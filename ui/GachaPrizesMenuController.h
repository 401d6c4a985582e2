#pragma once

#include "ui/MenuController.h"
#include "ui/GachaPrizesMenu.h"

namespace ui {

class GachaPrizesMenuController : public MenuController<GachaPrizesMenu> {
};

} // namespace ui
