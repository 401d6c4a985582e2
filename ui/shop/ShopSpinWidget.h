/*
 * Binds a card pack's content id to its loaded record and to the two buttons the player can tap.
 * The id and the button handles come from layout data through JsonFields, services arrive through
 * Inject, and the listener is set separately by the owner. The record, the listener and the
 * subscription state belong to one instance and are not part of its layout.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Button.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/BaseWidget.h"

#include <memory>
#include <string>

namespace meta {
struct FireGachaSpinStaticModel;
}
namespace server::gamedata {
class IGameStaticModel;
}

namespace ui {

class IShopMenuEventsListener;

// One card pack on sale. Its record is named in the content by `_spinId`; without one the offer stays
// hidden and its taps do nothing.
class ShopSpinWidget : public BaseWidget, public platform::di::IInjectable {
public:
    ShopSpinWidget() = default;
    // Copies layout data alone. The record, the services, the listener and the subscription state
    // start empty, so a copy needs its own Inject, SetListener and subscription.
    ShopSpinWidget(const ShopSpinWidget& other)
        : BaseWidget(other), _spinId(other._spinId), _cardButton(other._cardButton), _buyButton(other._buyButton)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(IShopMenuEventsListener* listener) { _listener = listener; }
    // Null while no record is held. The widget keeps shared ownership, so the raw pointer should
    // not be stored beyond its lifetime.
    const meta::FireGachaSpinStaticModel* Spin() const { return _spinModel.get(); }
    BuyButton* Buy() const { return _buyButton.get(); }

    static void JsonFields(platform::json::FieldList<ShopSpinWidget>& f)
    {
        // These strings are keys in the layout data; renaming one here without changing the data
        // loses the binding.
        f.Field("_spinId", &ShopSpinWidget::_spinId);
        f.Field("_cardButton", &ShopSpinWidget::_cardButton);
        f.Field("_buyButton", &ShopSpinWidget::_buyButton);
    }

    std::string _spinId;
    platform::engine::Handle<platform::ui::Button> _cardButton;
    platform::engine::Handle<BuyButton> _buyButton;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnPurchase();

    std::shared_ptr<meta::FireGachaSpinStaticModel> _spinModel;
    IShopMenuEventsListener* _listener = nullptr;
    platform::ui::Button::ListenerId _cardListener = 0;
    platform::engine::Event<>::Id _buyListener = 0;
    bool _listening = false;
};

} // namespace ui
