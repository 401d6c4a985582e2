/*
 * Fills the large panel of one card. SetData finds the controller and model through the cards
 * service, colours the tier parts, writes the texts and passes the model to the progress bar and
 * the bonus to its widget. SetLocked then sets the materials for an owned or a missing card.
 * Refresh reads the same model again for level, progress and bonus, without a new lookup.
 */
#include "ui/cards/CardInfoWidget.h"

#include "kernel/assertions/Debug.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/IColorLibrary.h"
#include "meta/cards/ICardsService.h"
#include "platform/di/Container.h"
#include "server/assets/AssetProvider.h"
#include "ui/cards/CardsSupport.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using kernel::ExtensionsUtil;
using platform::di::Need;

platform::di::NeedList CardInfoWidget::Needs()
{
    return {Need::Optional<meta::ICardsService>(), Need::Optional<kernel::IColorLibrary>(),
            Need::Optional<server::assets::IAssetProvider>()};
}

void CardInfoWidget::Inject(platform::di::Container& container)
{
    _cardsService = container.TryResolve<meta::ICardsService>();
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
}

bool CardInfoWidget::SetData(const meta::CardStaticModel& card)
{
    _cardController = _cardsService ? _cardsService->Find(card.id) : nullptr;
    _cardModel = _cardController ? _cardController->Model : nullptr;
    // A missing service, an unknown card and a controller without a model all end here. The
    // previous texts and pictures stay in place, but the stored model is now null, so Refresh does
    // nothing.
    if (!_cardModel) {
        kernel::Debug::LogError("#UI# The cards service has no card " + card.id);
        return false;
    }
    // One colour serves background, level tab and rarity tab, so they match: tier 3 reads Rarity_3
    // for all of them.
    const glm::vec4 color = cards_detail::LibraryColor(_colorLibrary.get(), "Rarity_" + std::to_string(card.tier));
    cards_detail::SetColor(_background, color);
    cards_detail::SetColor(_levelTab, color);
    cards_detail::SetColor(_rarityTab, color);
    if (auto* bar = _progressBar.get()) bar->SetData(_cardModel);
    SetLabel(_name, ExtensionsUtil::Localized(card.id + "_NAME", "CARDS"));
    // The braces are part of the key itself; the tier number is put into the text that the lookup
    // returns.
    SetLabel(_rarity, cards_detail::FormatOne(ExtensionsUtil::Localized("UI_CARD_TIER_{0}", "UI"), card.tier));
    SetLabel(_levelLabel, std::to_string(_cardModel->level));
    SetLabel(_description, ExtensionsUtil::Localized(card.id + "_LONG_DESC", "CARDS"));
    // The controller cannot be null here, since the model tested above came from it. A null bonus
    // hides the bonus widget.
    if (auto* bonus = _cardBonusWidget.get()) bonus->SetBonus(_cardController->Bonus);
    cards_detail::SetSprite(_icon, _assetProvider.get(), card.iconName);
    SetShown(_levelTab, _cardModel->level != 0);
    // Runs after the progress bar's own SetData, which picks its material from the same level, so
    // both agree.
    SetLocked(_cardModel->level == 0);
    return true;
}

void CardInfoWidget::SetLocked(bool locked)
{
    _locked = locked;
    const std::string& material = locked ? _greyscaleMaterial : _regularMaterial;
    cards_detail::SetMaterial(_background, material);
    cards_detail::SetMaterial(_icon, material);
    cards_detail::SetMaterial(_rarityTab, material);
    // The bar has its own pair of materials, so it is told the state and not the material name.
    if (auto* bar = _progressBar.get()) bar->SetLocked(locked);
}

void CardInfoWidget::Refresh()
{
    // Makes a call before the first successful SetData harmless. Name, tier, picture and long text
    // depend on the card alone and are not written again.
    if (!_cardModel) return;
    SetShown(_levelTab, _cardModel->level > 0);
    SetLabel(_levelLabel, std::to_string(_cardModel->level));
    if (auto* bar = _progressBar.get()) bar->Refresh();
    if (auto* bonus = _cardBonusWidget.get()) bonus->Refresh();
}

} // namespace ui
