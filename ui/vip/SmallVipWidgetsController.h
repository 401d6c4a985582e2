/*
 * Declares a bar that holds three badges and picks one by the visitor's type. Each kind has a
 * single badge, so a second visitor of the same kind replaces the first on it, while visitors of
 * different kinds can show together.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/BaseWidget.h"
#include "ui/vip/SmallVipWidget.h"

namespace meta {
class FireVipController;
}

namespace ui {

// The main screen's bar of VIP badges, one per visitor kind.
class SmallVipWidgetsController : public BaseWidget {
public:
    SmallVipWidgetsController() = default;
    // Only the wired badge handles need copying; the bar has no state of its own beyond them.
    SmallVipWidgetsController(const SmallVipWidgetsController& other)
        : BaseWidget(other), _moneyWidget(other._moneyWidget), _waterWidget(other._waterWidget),
          _vehicleSpeedWidget(other._vehicleSpeedWidget)
    {
    }

    // Pops up the badge of the visitor's kind.
    void ShowVipWidget(meta::FireVipController* vip);
    // Null when the type has no case or its badge handle is empty.
    SmallVipWidget* WidgetFor(const meta::FireVipController& vip) const;

    static void JsonFields(platform::json::FieldList<SmallVipWidgetsController>& f)
    {
        f.Field("_moneyWidget", &SmallVipWidgetsController::_moneyWidget);
        f.Field("_waterWidget", &SmallVipWidgetsController::_waterWidget);
        f.Field("_vehicleSpeedWidget", &SmallVipWidgetsController::_vehicleSpeedWidget);
    }

    platform::engine::Handle<SmallVipWidget> _moneyWidget;
    platform::engine::Handle<SmallVipWidget> _waterWidget;
    platform::engine::Handle<SmallVipWidget> _vehicleSpeedWidget;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
};

} // namespace ui
