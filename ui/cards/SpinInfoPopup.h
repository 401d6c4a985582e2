/*
 * Declares the popup for one shop pack, combining widgets bound from scene data with the pack last
 * given to SetData. A controller sets itself as the listener, fills the popup and shows it; a buy
 * click then returns the stored pack through that listener. The subscription state at the end of
 * the class pairs each added click listener with one removal.
 */
#pragma once

#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/buttons/BuyButton.h"

#include <memory>
#include <optional>
#include <vector>

namespace kernel {
class IColorLibrary;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

class ISpinInfoPopupEventsListener;

// One card pack of the shop: its tier, picture, price and the fragments it holds by tier.
class SpinInfoPopup : public FireMenu {
public:
    // At most this many tier rows, the highest tiers the pack holds.
    static constexpr int MAX_ROWS = 2;

    SpinInfoPopup() = default;
    // Carries over the scene handles only. The listener, the pack and the subscription flag stay
    // at their defaults; a copied _listeningBuy of true would make the new popup skip its own
    // subscription and leave its buy button dead.
    SpinInfoPopup(const SpinInfoPopup& other)
        : FireMenu(other), _packIcon(other._packIcon), _titleTab(other._titleTab), _titleLabel(other._titleLabel),
          _fragmentsAmountLabel(other._fragmentsAmountLabel), _buyButton(other._buyButton),
          _cardFragmentsDisplayers(other._cardFragmentsDisplayers), _cardFragmentsLabels(other._cardFragmentsLabels)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Stores a bare pointer without owning it, so the listener must outlive the popup or be reset
    // to null first. A null listener makes buy clicks do nothing.
    void SetListener(ISpinInfoPopupEventsListener* listener) { _listener = listener; }
    void SetData(const meta::FireGachaSpinStaticModel& spin);
    // Empty until the first SetData, so check it before dereferencing.
    const std::optional<meta::FireGachaSpinStaticModel>& Spin() const { return _spin; }
    BuyButton* Buy() const { return _buyButton.get(); }

    platform::engine::Handle<platform::ui::Image> _packIcon;
    platform::engine::Handle<platform::ui::Image> _titleTab;
    platform::engine::Handle<platform::ui::Text> _titleLabel;
    platform::engine::Handle<platform::ui::Text> _fragmentsAmountLabel;
    platform::engine::Handle<BuyButton> _buyButton;
    // The index is the tier, matching amountByRarity in the pack's data and _cardFragmentsLabels
    // below. Reordering the list in the layout would put amounts on the wrong rows.
    std::vector<platform::engine::Handle<platform::engine::GameObject>> _cardFragmentsDisplayers;
    std::vector<platform::engine::Handle<platform::ui::Text>> _cardFragmentsLabels;

    // Must stay in step with the copy constructor: a handle missing here is not loaded, and one
    // missing there is lost in copies.
    static void JsonFields(platform::json::FieldList<SpinInfoPopup>& f)
    {
        f.Base<FireMenu>();
        f.Field("_packIcon", &SpinInfoPopup::_packIcon);
        f.Field("_titleTab", &SpinInfoPopup::_titleTab);
        f.Field("_titleLabel", &SpinInfoPopup::_titleLabel);
        f.Field("_fragmentsAmountLabel", &SpinInfoPopup::_fragmentsAmountLabel);
        f.Field("_buyButton", &SpinInfoPopup::_buyButton);
        f.Field("_cardFragmentsDisplayers", &SpinInfoPopup::_cardFragmentsDisplayers);
        f.Field("_cardFragmentsLabels", &SpinInfoPopup::_cardFragmentsLabels);
    }

protected:
    // The popup is outside the interface flow: its close is the menu's own, on which the stack hides it.
    void OnCloseButtonClicked() override { Menu::OnCloseButtonClicked(); }
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    ISpinInfoPopupEventsListener* _listener = nullptr;
    std::optional<meta::FireGachaSpinStaticModel> _spin;
    // Meaningful only while _listeningBuy is true; the flag, not this value, says whether a
    // listener is registered.
    platform::engine::Event<>::Id _buyListener = 0;
    bool _listeningBuy = false;
};

} // namespace ui
