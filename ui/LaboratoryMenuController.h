/*
 * Binds LaboratoryMenu to the shared controller behaviour, adding nothing of its own.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/LaboratoryMenu.h"

namespace ui {

class LaboratoryMenuController : public MenuController<LaboratoryMenu> {
};

} // namespace ui
