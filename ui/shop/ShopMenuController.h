#pragma once

#include "ui/MenuController.h"
#include "ui/shop/IShopMenuEventsListener.h"
#include "ui/shop/ShopMenu.h"

namespace ui {

// Hands the chosen pack to the pack popup.
class ShopMenuController : public MenuController<ShopMenu>, public IShopMenuEventsListener {
public:
    void OnPurchaseSpin(const meta::FireGachaSpinStaticModel& spin) override;

protected:
    void InitializeInternal() override;
};

} // namespace ui
