/*
 * Fills one tier's grid with pooled card widgets. Initialisation creates the pool from the
 * injected container, SetData picks the tier and styles the heading, and Refresh returns the
 * current cards and spawns one for each matching record. SetData does not touch the cards, so a
 * tier change shows only after the next Refresh. Cards still in use are handed back before the
 * pool is disposed.
 */
#include "ui/cards/CardsGridTab.h"

#include "game/models/FireStaticModel.h"
#include "kernel/assertions/Debug.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/IColorLibrary.h"
#include "platform/di/Container.h"
#include "ui/cards/CardsSupport.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <algorithm>

namespace ui {

using generators_detail::SetLabel;
using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList CardsGridTab::Needs()
{
    // Everything is optional: without the static model the grid stays empty, and without the
    // colour library the heading falls back to white.
    return {Need::Optional<platform::di::Container>(), Need::Optional<game::FireStaticModel>(),
            Need::Optional<kernel::IColorLibrary>()};
}

void CardsGridTab::Inject(platform::di::Container& container)
{
    _injectionContainer = container.weak_from_this();
    _staticModel = container.TryResolve<game::FireStaticModel>();
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
}

void CardsGridTab::InitializeInternal()
{
    _cards.clear();
    auto container = _injectionContainer.lock();
    // Returning here leaves _cardsPool null, which Refresh reads as nothing to show.
    if (!container || !_cardWidgetTemplate.get()) {
        kernel::Debug::LogError("#UI# Cards grid " + name() + " has no card template or injection container");
        return;
    }
    _cardsPool = std::make_unique<kernel::InternalPool<CardCollectionWidget>>(_cardWidgetTemplate.get(), _container.get(),
                                                                               3, *container);
}

void CardsGridTab::DisposeInternal()
{
    // Has to come first, since the cards are despawned into the pool that the next lines destroy.
    DisposeWidgets();
    if (_cardsPool) _cardsPool->Dispose();
    _cardsPool.reset();
}

void CardsGridTab::SetData(int tier)
{
    _tier = tier;
    // Tier 2 gives the text key UI_CARDS_TIER_2, the title colour Rarity_2_Title and the tab image
    // colour Rarity_2.
    const std::string rarity = "Rarity_" + std::to_string(tier);
    SetLabel(_title, kernel::ExtensionsUtil::Localized("UI_CARDS_TIER_" + std::to_string(tier), "UI"));
    if (auto* title = _title.get()) title->color = cards_detail::LibraryColor(_colorLibrary.get(), rarity + "_Title");
    cards_detail::SetColor(_titleTabImage, cards_detail::LibraryColor(_colorLibrary.get(), rarity));
}

void CardsGridTab::DisposeWidgets()
{
    for (const auto& handle : _cards) {
        auto* card = handle.get();
        // A handle whose card is already gone is skipped and simply dropped by the clear below.
        if (!card) continue;
        card->Dispose();
        if (_cardsPool) _cardsPool->Despawn(card);
    }
    _cards.clear();
}

void CardsGridTab::Refresh()
{
    // Runs before the checks, so old cards disappear even when there is no pool or model to build
    // new ones from.
    DisposeWidgets();
    if (!_cardsPool || !_staticModel) return;
    for (const auto& record : _staticModel->cards.Records()) {
        if (!record || record->tier != _tier) continue;
        CardCollectionWidget* card = _cardsPool->Spawn();
        if (!card) continue;
        card->Initialize();
        card->SetListener(_listener);
        // Sending each card to the end as it is spawned follows the order of the records, whatever
        // sibling place a reused widget had.
        card->transform()->SetAsLastSibling();
        // A refused record's widget is returned at once: it is not yet in _cards, so
        // DisposeWidgets would not find it.
        if (!card->SetData(record)) {
            card->Dispose();
            _cardsPool->Despawn(card);
            continue;
        }
        card->gameObject()->SetName("Card_" + record->id);
        _cards.push_back(Handle<CardCollectionWidget>::From(card));
    }
}

std::vector<CardCollectionWidget*> CardsGridTab::Cards() const
{
    std::vector<CardCollectionWidget*> out;
    for (const auto& handle : _cards)
        if (auto* card = handle.get()) out.push_back(card);
    // _cards keeps spawn order, while the display follows sibling order, so the list is sorted by
    // the latter. Dead handles were left out above, so the comparison gets no null pointers.
    std::stable_sort(out.begin(), out.end(), [](const CardCollectionWidget* a, const CardCollectionWidget* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    return out;
}

} // namespace ui
