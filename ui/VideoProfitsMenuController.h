/*
 * Binds the video-profits screen to the shared menu controller, adding no behaviour.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/VideoProfitsMenu.h"

namespace ui {

class VideoProfitsMenuController : public MenuController<VideoProfitsMenu> {
};

} // namespace ui
