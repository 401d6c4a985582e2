#pragma once

#include "platform/json/FieldList.h"
#include "ui/framework/BaseWidget.h"

namespace meta {
class FireVipController;
}

namespace ui {

// The small bar of VIP visitors on the main screen. Until the VIP screens come it only keeps the last
// visitor it was given.
class SmallVipWidgetsController : public BaseWidget {
public:
    void ShowVipWidget(meta::FireVipController* vip)
    {
        _lastVip = vip;
        ++_shown;
    }
    meta::FireVipController* LastVip() const { return _lastVip; }
    int ShownCount() const { return _shown; }

    static void JsonFields(platform::json::FieldList<SmallVipWidgetsController>&) {}

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    meta::FireVipController* _lastVip = nullptr;
    int _shown = 0;
};

} // namespace ui
