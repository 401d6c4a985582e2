#pragma once

#include "ui/MenuController.h"
#include "ui/SpinInfoPopup.h"

namespace ui {

class SpinInfoPopupController : public MenuController<SpinInfoPopup> {
};

} // namespace ui
