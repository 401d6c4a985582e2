/*
 * Shows the player's gems in a label and turns a tap on the button into an event for the UI flow.
 * AssociateCurrency only stores the controller, so the new amount appears at the next Refresh. The
 * click listener lives between the subscribe and unsubscribe calls, and disposal lets go of the
 * currency controller.
 */
#include "ui/header/HeaderGemsWidget.h"

#include "game/premium/IPremiumCurrencyController.h"
#include "kernel/fsm/IFsm.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "ui/FireUISystem.h"
#include "ui/shop/ShopMenuController.h"

namespace ui {

namespace {

bool IsShopVisible(FireUISystem& system)
{
    return system.shopMenuController && system.shopMenuController->IsVisible();
}

void SendToFlow(FireUISystem& system, const char* event)
{
    if (kernel::IFsm* flow = system.UiFlow()) flow->SendEvent(event);
}

} // namespace

platform::di::NeedList HeaderGemsWidget::Needs() { return {platform::di::Need::Optional<FireUISystem>()}; }

void HeaderGemsWidget::Inject(platform::di::Container& container) { _uiSystem = container.TryResolve<FireUISystem>().get(); }

void HeaderGemsWidget::InitializeInternal()
{
    if (auto* button = _shopButton.get()) button->Initialize();
    if (auto* fx = _fx.get()) fx->gameObject()->SetActive(false);
}

void HeaderGemsWidget::DisposeInternal()
{
    if (auto* button = _shopButton.get()) button->Dispose();
    _gemsController.reset();
}

void HeaderGemsWidget::SubscribeToEventsInternal()
{
    auto* button = _shopButton.get();
    if (!button) return;
    // The listener holds a handle instead of this, so a click that comes after the widget is gone
    // finds null and does nothing.
    const auto self = platform::engine::Handle<HeaderGemsWidget>::From(this);
    _shopClick = button->onClick.Add([self] {
        if (auto* widget = self.get()) widget->OnShopButtonClicked();
    });
}

void HeaderGemsWidget::UnSubscribeToEventsInternal()
{
    if (auto* button = _shopButton.get(); button && _shopClick != 0) button->onClick.Remove(_shopClick);
    // Zero means no listener is held, so a second unsubscribe skips the removal.
    _shopClick = 0;
}

void HeaderGemsWidget::AssociateCurrency(std::shared_ptr<game::premium::IPremiumCurrencyController> gems)
{
    _gemsController = std::move(gems);
}

void HeaderGemsWidget::Refresh()
{
    auto* label = _amountLabel.get();
    // Without a controller the label keeps its last text; it does not fall back to zero.
    if (!label || !_gemsController) return;
    label->text = meta::Formats::ToNumberFormat(_gemsController->GetPremiumAmount());
}

void HeaderGemsWidget::OnShopButtonClicked()
{
    if (!_uiSystem || IsShopVisible(*_uiSystem)) return;
    SendToFlow(*_uiSystem, SHOP_BUTTON_CLICKED);
}

} // namespace ui
