/*
 * Carries one visitor from SetData, which stores and revalues it, to its end: the finished video
 * claims it or the dismiss button sends it away, and either one then hides the menu.
 */
#include "ui/vip/VipMenuController.h"

#include "meta/vip/FireVip.h"
#include "platform/engine/Log.h"

namespace ui {

void VipMenuController::InitializeInternal()
{
    if (VipMenu* screen = GetMenu()) screen->SetListener(this);
}

void VipMenuController::SetData(meta::FireVipController* vip)
{
    _currentVip = vip;
    if (!vip) return;
    vip->RefreshValue();
    if (VipMenu* screen = GetMenu()) screen->SetData(*vip);
}

void VipMenuController::OnVideoFinished()
{
    meta::FireVipController* vip = _currentVip;
    // Cleared before Claim, so a repeated call finds null and claims nothing twice.
    _currentVip = nullptr;
    if (vip) vip->Claim();
    else platform::engine::Log::Error("#UI# A VIP video finished with no visitor on show; nothing is given.");
    HideMenu();
}

void VipMenuController::OnDismissButtonClicked()
{
    meta::FireVipController* vip = _currentVip;
    _currentVip = nullptr;
    if (vip) vip->Dismiss();
    HideMenu();
}

} // namespace ui
