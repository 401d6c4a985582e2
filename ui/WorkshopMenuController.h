/*
 * Ties the workshop screen to the shared menu controller, adding no behaviour.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/WorkshopMenu.h"

namespace ui {

class WorkshopMenuController : public MenuController<WorkshopMenu> {
};

} // namespace ui
