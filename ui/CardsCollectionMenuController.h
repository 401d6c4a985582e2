/*
 * Binds MenuController to CardsCollectionMenu and adds no behaviour of its own.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/CardsCollectionMenu.h"

namespace ui {

class CardsCollectionMenuController : public MenuController<CardsCollectionMenu> {
};

} // namespace ui
