/*
 * Binds the VIP screen to the shared menu controller, adding no behaviour.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/VipMenu.h"

namespace ui {

class VipMenuController : public MenuController<VipMenu> {
};

} // namespace ui
