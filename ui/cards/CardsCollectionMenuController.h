#pragma once

#include "ui/MenuController.h"
#include "ui/cards/CardsCollectionMenu.h"
#include "ui/cards/ICardsCollectionMenuEventsListener.h"

namespace ui {

// Opens the card panel for a tapped card, and the shop from the screen's shop button.
class CardsCollectionMenuController : public MenuController<CardsCollectionMenu>,
                                      public ICardsCollectionMenuEventsListener {
public:
    static constexpr const char* SHOP_EVENT = "SHOP_BUTTON_CLICKED";

    void OnCardClick(const meta::CardStaticModel& card) override;
    void OnHeadhunterClick() override;

protected:
    void InitializeInternal() override;
};

} // namespace ui
