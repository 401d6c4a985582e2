#pragma once

#include "ui/laboratory/LaboratoryMenu.h"
#include "ui/laboratory/GeneratorCardsMenuController.h"

namespace ui {

// The laboratory's researches: a level bought is told to the tutorials, then the screen is refreshed.
class LaboratoryMenuController final : public GeneratorCardsMenuController<LaboratoryMenu> {};

} // namespace ui
