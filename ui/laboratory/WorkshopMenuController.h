#pragma once

#include "ui/laboratory/WorkshopMenu.h"
#include "ui/laboratory/GeneratorCardsMenuController.h"

namespace ui {

// The workshop's upgrades: a level bought is told to the tutorials, then the screen is refreshed.
class WorkshopMenuController final : public GeneratorCardsMenuController<WorkshopMenu> {};

} // namespace ui
