/*
 * Connects the collection screen to the rest of the UI by registering as its listener, turning
 * card taps into the detail panel and the headhunter button into SHOP_EVENT on the UI flow.
 */
#include "ui/cards/CardsCollectionMenuController.h"

#include "kernel/fsm/IFsm.h"
#include "ui/FireUISystem.h"

namespace ui {

void CardsCollectionMenuController::InitializeInternal()
{
    if (auto* screen = GetMenu()) screen->SetListener(this);
}

void CardsCollectionMenuController::OnCardClick(const meta::CardStaticModel& card)
{
    if (auto* screen = GetMenu()) screen->ShowCardInfoWidget(card);
}

void CardsCollectionMenuController::OnHeadhunterClick()
{
    if (FireUISystem* root = uiSystem.get())
        if (kernel::IFsm* flow = root->UiFlow()) flow->SendEvent(SHOP_EVENT);
}

} // namespace ui
