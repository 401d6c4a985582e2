/*
 * Binds the settings screen to the shared menu controller, adding no behaviour.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/SettingsMenu.h"

namespace ui {

class SettingsMenuController : public MenuController<SettingsMenu> {
};

} // namespace ui
