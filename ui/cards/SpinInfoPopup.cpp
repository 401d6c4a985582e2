/*
 * Fills the pack popup from a spin's static data and passes a press of its buy button to the
 * listener. SetData keeps its own copy of the spin, and the click handler later hands that copy
 * on, so a click before the first SetData does nothing. The buy button is a child widget driven
 * from here: the popup's initialize, tick and dispose each forward to it, and its click listener
 * is added and removed with the popup's own subscriptions.
 */
#include "ui/cards/SpinInfoPopup.h"

#include "kernel/assertions/Debug.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/IColorLibrary.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "server/assets/AssetProvider.h"
#include "ui/cards/CardsSupport.h"
#include "ui/cards/ISpinInfoPopupEventsListener.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <limits>
#include <numeric>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList SpinInfoPopup::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    // Both services are optional, so either pointer may be null after Inject, and the popup still
    // sets its texts and price.
    needs.push_back(Need::Optional<kernel::IColorLibrary>());
    needs.push_back(Need::Optional<server::assets::IAssetProvider>());
    return needs;
}

void SpinInfoPopup::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
}

void SpinInfoPopup::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* button = _buyButton.get()) button->Initialize();
}

void SpinInfoPopup::DisposeInternal()
{
    // Mirrors InitializeInternal in reverse: the button goes down first, while the popup's own
    // base part is still up.
    if (auto* button = _buyButton.get()) button->Dispose();
    FireMenu::DisposeInternal();
}

void SpinInfoPopup::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    // The flag keeps a repeated subscribe from adding a second listener, which would launch the
    // pack twice on one click.
    if (auto* button = _buyButton.get(); button && !_listeningBuy) {
        // The callback captures a handle rather than this and looks the popup up on each click, so
        // a click that outlives the popup finds null and stops.
        const Handle<SpinInfoPopup> self = Handle<SpinInfoPopup>::From(this);
        _buyListener = button->onClick.Add([self] {
            auto* popup = self.get();
            if (popup && popup->_listener && popup->_spin) popup->_listener->LaunchSpin(*popup->_spin);
        });
        _listeningBuy = true;
    }
}

void SpinInfoPopup::UnSubscribeToEventsInternal()
{
    if (auto* button = _buyButton.get(); button && _listeningBuy) button->onClick.Remove(_buyListener);
    // Cleared even when the button is already gone, so a later subscribe with a new button is not
    // blocked.
    _listeningBuy = false;
    FireMenu::UnSubscribeToEventsInternal();
}

void SpinInfoPopup::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    if (auto* button = _buyButton.get()) button->Tick(deltaTime);
}

void SpinInfoPopup::SetData(const meta::FireGachaSpinStaticModel& spin)
{
    _spin = spin;
    // The tier number forms all three keys: rarity 2 gives the colour "Spin_2", the text
    // "UI_SPIN_TIER_2" and the picture "shop_image_pack_2".
    const std::string rarity = std::to_string(spin.rarity);
    cards_detail::SetColor(_titleTab, cards_detail::LibraryColor(_colorLibrary.get(), "Spin_" + rarity));
    SetLabel(_titleLabel, kernel::ExtensionsUtil::Localized("UI_SPIN_TIER_" + rarity, "UI"));
    cards_detail::SetSprite(_packIcon, _assetProvider.get(), "shop_image_pack_" + rarity);
    if (auto* button = _buyButton.get()) {
        // GEMS is only a starting value; it reaches the button only when the resource name parses.
        BuyButton::eCurrencyType type = BuyButton::eCurrencyType::GEMS;
        if (BuyButton::TryParseCurrencyType(spin.resource, type)) {
            button->SetCurrencyType(type);
            button->SetPrice(static_cast<double>(spin.amount));
        } else {
            // A price in a currency the game does not hold can never be paid.
            kernel::Debug::LogError("#UI# Pack " + spin.id + " is priced in unknown resource \"" + spin.resource + "\"");
            button->SetPrice(std::numeric_limits<double>::infinity());
        }
    }
    // Sums every tier, including those that get no row below. With amounts {10, 5, 2} the total is
    // 17, while only the rows for 2 and 5 are shown.
    const int total = std::accumulate(spin.amountByRarity.begin(), spin.amountByRarity.end(), 0);
    SetLabel(_fragmentsAmountLabel, meta::Formats::ToMultiplierFormat(static_cast<int32_t>(total)));
    int shown = 0;
    // Runs from the highest tier down so that the MAX_ROWS places go to the rarest fragments. The
    // counter is a signed int because the loop ends at -1, which an unsigned index could never
    // reach.
    for (int k = static_cast<int>(_cardFragmentsDisplayers.size()) - 1; k >= 0; --k) {
        const size_t index = static_cast<size_t>(k);
        // A row with no matching amount counts as zero and is hidden.
        const int amount = index < spin.amountByRarity.size() ? spin.amountByRarity[index] : 0;
        const bool show = amount >= 1 && shown < MAX_ROWS;
        if (show) {
            ++shown;
            if (index < _cardFragmentsLabels.size()) SetLabel(_cardFragmentsLabels[index], meta::Formats::ToMultiplierFormat(static_cast<int32_t>(amount)));
        }
        // Set for every row, shown or not, so that rows left over from a previously displayed pack
        // disappear.
        SetShown(_cardFragmentsDisplayers[index], show);
    }
}

} // namespace ui
