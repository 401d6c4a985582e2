#pragma once

#include "ui/MenuController.h"
#include "ui/vip/IVipMenuEventsListener.h"
#include "ui/vip/VipMenu.h"

namespace meta {
class FireVipController;
}

namespace ui {

// Holds the visitor on show from its badge's tap until its gift is taken or it is sent away.
class VipMenuController : public MenuController<VipMenu>, public IVipMenuEventsListener {
public:
    // Values the gift anew (a new duration each time) and fills the screen.
    void SetData(meta::FireVipController* vip);
    meta::FireVipController* CurrentVip() const { return _currentVip; }

    void OnVideoFinished() override;
    void OnDismissButtonClicked() override;

protected:
    void InitializeInternal() override;

private:
    meta::FireVipController* _currentVip = nullptr;
};

} // namespace ui
