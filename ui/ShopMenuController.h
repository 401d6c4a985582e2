#pragma once

#include "ui/MenuController.h"
#include "ui/ShopMenu.h"

namespace ui {

class ShopMenuController : public MenuController<ShopMenu> {
};

} // namespace ui
