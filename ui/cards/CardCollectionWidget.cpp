/*
 * Fills one cell of the card grid and reports taps on it. SetData looks the card up in the cards
 * service, keeps the record and its model, writes the texts and pictures, and ends in SetLocked,
 * which picks the material and the place among the siblings. A tap goes from the button to
 * OnTapped, which plays a short scale tween and hands the stored card to the listener.
 */
#include "ui/cards/CardCollectionWidget.h"

#include "game/bonus/BonusController.h"
#include "kernel/assertions/Debug.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/IColorLibrary.h"
#include "meta/bonus/FireBonusStaticModel.h"
#include "meta/cards/ICardsService.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "server/assets/AssetProvider.h"
#include "ui/cards/CardsSupport.h"
#include "ui/cards/ICardsCollectionMenuEventsListener.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using kernel::ExtensionsUtil;
using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList CardCollectionWidget::Needs()
{
    return {Need::Optional<meta::ICardsService>(), Need::Optional<kernel::IColorLibrary>(),
            Need::Optional<server::assets::IAssetProvider>()};
}

void CardCollectionWidget::Inject(platform::di::Container& container)
{
    _cardsService = container.TryResolve<meta::ICardsService>();
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
}

void CardCollectionWidget::InitializeInternal()
{
    if (auto* button = _button.get()) button->Initialize();
}

void CardCollectionWidget::DisposeInternal()
{
    if (auto* button = _button.get()) button->Dispose();
    // With the card dropped, OnTapped no longer reaches the listener. The injected services and
    // the listener pointer are kept.
    _card.reset();
    _cardModel.reset();
    _locked = false;
}

void CardCollectionWidget::SubscribeToEventsInternal()
{
    // Guards against a double subscription, which would report each tap twice.
    if (_listening) return;
    if (auto* button = _button.get()) {
        const Handle<CardCollectionWidget> self = Handle<CardCollectionWidget>::From(this);
        _tapListener = button->onClick.Add([self] {
            if (auto* card = self.get()) card->OnTapped();
        });
        _listening = true;
    }
}

void CardCollectionWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _button.get()) button->onClick.Remove(_tapListener);
    _listening = false;
}

std::string CardCollectionWidget::ShortDescription(const meta::CardStaticModel& card, const meta::ICardsService* cards)
{
    // Works on its arguments alone, so other code can build the same text without a widget. A null
    // service, an unknown card and a card without a bonus all leave the argument empty.
    const auto controller = cards ? cards->Find(card.id) : nullptr;
    std::string argument;
    if (controller && controller->Bonus) {
        const auto& model = controller->Bonus->Model();
        const auto record = std::dynamic_pointer_cast<meta::FireBonusStaticModel>(model.Template());
        // The sign is flipped only for a record of the fire bonus type marked negative: 0.1
        // becomes -0.1. Other templates keep their value.
        const float value = (record && record->isNegative ? -1.0f : 1.0f) * model.CurrentBonus();
        argument = " " + meta::Formats::ToBonusPercentageFormat(value, false) + " ";
    }
    return cards_detail::FormatOne(ExtensionsUtil::Localized(card.id + "_SHORT_DESC", "CARDS"), argument);
}

bool CardCollectionWidget::SetData(const std::shared_ptr<const meta::CardStaticModel>& card)
{
    // Stored before the lookup, so after a failed call Card() gives the requested card while
    // Model() is null.
    _card = card;
    const auto controller = card && _cardsService ? _cardsService->Find(card->id) : nullptr;
    _cardModel = controller ? controller->Model : nullptr;
    // Covers a null card, a missing service and an unknown id. The labels and pictures are not
    // touched on this path.
    if (!card || !_cardModel) {
        kernel::Debug::LogError("#UI# The cards service has no card " + (card ? card->id : std::string()));
        return false;
    }
    // With four background names, tiers 0 to 3 pick a sprite; tier 4 or a negative tier leaves the
    // present one.
    if (card->tier >= 0 && card->tier < static_cast<int>(_rarityBackgrounds.size()))
        cards_detail::SetSprite(_background, _assetProvider.get(), _rarityBackgrounds[static_cast<size_t>(card->tier)]);
    // The colour key is built from the tier, so tier 2 asks the library for Rarity_2.
    cards_detail::SetColor(_levelTab, cards_detail::LibraryColor(_colorLibrary.get(), "Rarity_" + std::to_string(card->tier)));
    if (auto* bar = _progressBar.get()) bar->SetData(_cardModel);
    SetLabel(_name, ExtensionsUtil::Localized(card->id + "_NAME", "CARDS"));
    SetLabel(_levelLabel, std::to_string(_cardModel->level));
    SetLabel(_description, ShortDescription(*card, _cardsService.get()));
    cards_detail::SetSprite(_icon, _assetProvider.get(), card->iconName);
    // Level 0 means the card is not owned. This comes last and also decides whether the level tab
    // is shown.
    SetLocked(_cardModel->level == 0);
    return true;
}

// Unlocking also moves the widget within its parent, so calling this directly changes the grid
// order as well as the look.
void CardCollectionWidget::SetLocked(bool locked)
{
    _locked = locked;
    const std::string& material = locked ? _greyscaleMaterial : _regularMaterial;
    cards_detail::SetMaterial(_background, material);
    cards_detail::SetMaterial(_icon, material);
    SetShown(_levelTab, !locked);
    // Each owned card goes to the front as it comes, so the owned ones end in reverse order.
    if (!locked && transform()) transform()->SetAsFirstSibling();
}

void CardCollectionWidget::OnTapped()
{
    if (auto* t = transform()) {
        // Drops to 0.9 at once and grows back to 1, so the end scale is always 1 and repeated taps
        // do not shrink the cell further.
        t->SetLocalScale(glm::vec3(TAP_SCALE_FROM));
        platform::tween::DoScale(*t, 1.0f, TAP_SECONDS);
    }
    // The listener gets a reference to the record held by _card, and the call is skipped when
    // either is missing.
    if (_listener && _card) _listener->OnCardClick(*_card);
}

} // namespace ui
