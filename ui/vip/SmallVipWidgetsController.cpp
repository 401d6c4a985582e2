/*
 * Finds the badge for a visitor's type and has it shown, and passes initialization and disposal on
 * to its three badges. A badge handle may be empty, so each use is checked.
 */
#include "ui/vip/SmallVipWidgetsController.h"

#include "meta/vip/FireVip.h"
#include "platform/engine/Log.h"

namespace ui {

void SmallVipWidgetsController::InitializeInternal()
{
    for (auto* widget : {_moneyWidget.get(), _waterWidget.get(), _vehicleSpeedWidget.get()})
        if (widget) widget->Initialize();
}

void SmallVipWidgetsController::DisposeInternal()
{
    for (auto* widget : {_moneyWidget.get(), _waterWidget.get(), _vehicleSpeedWidget.get()})
        if (widget) widget->Dispose();
}

SmallVipWidget* SmallVipWidgetsController::WidgetFor(const meta::FireVipController& vip) const
{
    switch (vip.FireModel().VipType) {
    case meta::eVipType::Money: return _moneyWidget.get();
    case meta::eVipType::Water: return _waterWidget.get();
    case meta::eVipType::VehicleSpeed: return _vehicleSpeedWidget.get();
    }
    // Reached for a type value outside the three cases; ShowVipWidget treats it like an unwired
    // badge and logs the visitor's id.
    return nullptr;
}

void SmallVipWidgetsController::ShowVipWidget(meta::FireVipController* vip)
{
    if (!vip) return;
    if (SmallVipWidget* widget = WidgetFor(*vip)) widget->Show(vip);
    else platform::engine::Log::Error("#UI# The VIP bar has no badge for the visitor " + vip->Model().StaticId + ".");
}

} // namespace ui
