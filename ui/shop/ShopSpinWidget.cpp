/*
 * Shows one purchasable spin and reports presses on its card or its buy button to the listener.
 * Initialization looks up _spinId in the static model, and _spinModel then decides the rest: while
 * it is null the offer is hidden, subscribes to nothing and reports nothing. Inject therefore has
 * to come before initialization, and initialization before subscription.
 */
#include "ui/shop/ShopSpinWidget.h"

#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "server/gamedata/IGameStaticModel.h"
#include "ui/shop/IShopMenuEventsListener.h"

#include <algorithm>

namespace ui {

using platform::di::Need;

namespace {
bool HasSpin(const server::gamedata::IGameStaticModel& model, const std::string& id)
{
    const auto ids = model.GachaSpins();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

platform::di::NeedList ShopSpinWidget::Needs() { return {Need::Optional<server::gamedata::IGameStaticModel>()}; }

void ShopSpinWidget::Inject(platform::di::Container& container)
{
    _staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
}

void ShopSpinWidget::InitializeInternal()
{
    // Reset first, so a repeated initialization that finds nothing does not keep the earlier
    // record.
    _spinModel = nullptr;
    // Asked first: the static model's own look-up would report a missing definition besides this line.
    if (_staticModel && HasSpin(*_staticModel, _spinId))
        _spinModel = std::dynamic_pointer_cast<meta::FireGachaSpinStaticModel>(_staticModel->GetGachaSpin(_spinId));
    // Reached for a missing static model, an unknown id or a record of another type, since the
    // cast gives null for that.
    if (!_spinModel) {
        platform::engine::Log::Error("#UI# The shop offer " + (gameObject() ? gameObject()->name() : std::string()) +
                                     " names the spin \"" + _spinId + "\", which has no record; it stays hidden.");
        if (gameObject()) gameObject()->SetActive(false);
        return;
    }
    if (BuyButton* buy = _buyButton.get()) {
        buy->Initialize();
        // A starting value, so the button still gets a defined currency if parsing fails without
        // setting one; the error is logged and the price is shown all the same.
        BuyButton::eCurrencyType currency = BuyButton::eCurrencyType::GEMS;
        if (!BuyButton::TryParseCurrencyType(_spinModel->resource, currency))
            platform::engine::Log::Error("#UI# The spin " + _spinId + " costs \"" + _spinModel->resource +
                                         "\", which no price button shows.");
        buy->SetCurrencyType(currency);
        buy->SetPrice(_spinModel->amount);
        // The shop never ticks its price buttons: an offer stays pressable, and the pack popup it opens
        // tells whether the player can pay.
        buy->SetInteractable(true);
    }
}

void ShopSpinWidget::DisposeInternal()
{
    // The button was initialized only if a record was found, so it is disposed under the same
    // condition; the record is cleared after that test.
    if (BuyButton* buy = _buyButton.get(); buy && _spinModel) buy->Dispose();
    _spinModel = nullptr;
}

void ShopSpinWidget::SubscribeToEventsInternal()
{
    // Needs a record, so an offer hidden for lack of one never registers.
    if (_listening || !_spinModel) return;
    const auto self = platform::engine::Handle<ShopSpinWidget>::From(this);
    // Either button may be absent. Both lead to OnPurchase, so a press on the card and one on the
    // price have the same effect.
    if (auto* button = _cardButton.get())
        _cardListener = button->AddListener([self] {
            if (auto* widget = self.get()) widget->OnPurchase();
        });
    if (auto* buy = _buyButton.get())
        _buyListener = buy->onClick.Add([self] {
            if (auto* widget = self.get()) widget->OnPurchase();
        });
    // Set even if only one button was found; unsubscribing tests each button again.
    _listening = true;
}

void ShopSpinWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _cardButton.get()) button->RemoveListener(_cardListener);
    if (auto* buy = _buyButton.get()) buy->onClick.Remove(_buyListener);
    _listening = false;
}

void ShopSpinWidget::OnPurchase()
{
    // The record is passed by reference and stays owned here, so a listener that needs it later
    // has to make its own arrangement.
    if (_spinModel && _listener) _listener->OnPurchaseSpin(*_spinModel);
}

} // namespace ui
