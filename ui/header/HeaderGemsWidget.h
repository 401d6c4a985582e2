#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>

namespace game::premium {
class IPremiumCurrencyController;
}

namespace ui {

class FireUISystem;

// The gems counter on the top bar, with its button to the shop.
class HeaderGemsWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static constexpr const char* SHOP_BUTTON_CLICKED = "SHOP_BUTTON_CLICKED";

    HeaderGemsWidget() = default;
    // A copy keeps the scene references; services and listeners belong to the original.
    HeaderGemsWidget(const HeaderGemsWidget& other)
        : BaseWidget(other), platform::di::IInjectable(), _icon(other._icon), _amountLabel(other._amountLabel),
          _fx(other._fx), _shopButton(other._shopButton)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Handle<FireUISystem> _uiSystem; // a scene component: goes with its scene
    platform::engine::Handle<platform::engine::Transform> _icon;
    platform::engine::Handle<platform::ui::Text> _amountLabel;
    platform::engine::Handle<platform::engine::ParticleSystem> _fx;
    platform::engine::Handle<ButtonBase> _shopButton;

    platform::engine::Transform* Icon() const { return _icon.get(); }

    virtual void AssociateCurrency(std::shared_ptr<game::premium::IPremiumCurrencyController> gems);
    // The label shows the gems the player holds now.
    virtual void Refresh();

    const std::shared_ptr<game::premium::IPremiumCurrencyController>& GemsController() const
    {
        return _gemsController;
    }

    static void JsonFields(platform::json::FieldList<HeaderGemsWidget>& f)
    {
        f.Field("_icon", &HeaderGemsWidget::_icon);
        f.Field("_amountLabel", &HeaderGemsWidget::_amountLabel);
        f.Field("_fx", &HeaderGemsWidget::_fx);
        f.Field("_shopButton", &HeaderGemsWidget::_shopButton);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    // A tap while the shop is already up would stack the shop over itself: it does nothing.
    void OnShopButtonClicked();

    std::shared_ptr<game::premium::IPremiumCurrencyController> _gemsController;
    platform::engine::Event<>::Id _shopClick = 0;
};

} // namespace ui
