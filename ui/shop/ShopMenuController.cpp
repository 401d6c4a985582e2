/*
 * Registers itself as the listener of the shop's offers and opens the pack popup for the chosen
 * spin.
 */
#include "ui/shop/ShopMenuController.h"

#include "platform/engine/Log.h"
#include "ui/FireUISystem.h"
#include "ui/cards/SpinInfoPopupController.h"

namespace ui {

void ShopMenuController::InitializeInternal()
{
    // The menu has to have gathered its widgets by now, because SetListener only reaches those
    // already in its list.
    if (ShopMenu* shop = GetMenu()) shop->SetListener(this);
}

void ShopMenuController::OnPurchaseSpin(const meta::FireGachaSpinStaticModel& spin)
{
    FireUISystem* ui = uiSystem.get();
    if (!ui || !ui->spinInfoPopupController) {
        platform::engine::Log::Error("#UI# The shop has no pack popup to open.");
        return;
    }
    ui->spinInfoPopupController->ShowMenu(spin);
}

} // namespace ui
