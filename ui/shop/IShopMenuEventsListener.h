#pragma once

namespace meta {
struct FireGachaSpinStaticModel;
}

namespace ui {

// What the shop's pack offers ask of the screen's owner.
class IShopMenuEventsListener {
public:
    virtual ~IShopMenuEventsListener() = default;
    virtual void OnPurchaseSpin(const meta::FireGachaSpinStaticModel& spin) = 0;
};

} // namespace ui
