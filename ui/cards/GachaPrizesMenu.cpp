/*
 * Presents the cards won from a pack one at a time, then closes back to the shop. SetData stores
 * the result, PostShow starts the first card, and ShowCurrentCard builds one sequence per card:
 * the reveal, then the fragment progress, the recycled gems or both. OnPress has two meanings,
 * chosen by _touchEnabled: it completes a running sequence, or moves on once that sequence has
 * ended. Level-ups are applied to the live card model by callbacks inside the sequence, so playing
 * or completing it changes game data as well as visuals. Every way out of the presentation goes
 * through Finish.
 */
#include "ui/cards/GachaPrizesMenu.h"

#include "game/currencies/IResourcesEffectsService.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "game/models/FireStaticModel.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/IColorLibrary.h"
#include "meta/cards/CardModel.h"
#include "meta/cards/ICardsService.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "server/assets/AssetProvider.h"
#include "server/gamedata/IGameStaticModel.h"
#include "ui/FireHeader.h"
#include "ui/FireUISystem.h"
#include "ui/cards/CardsSupport.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopMenuController.h"

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using kernel::ExtensionsUtil;
using platform::di::Need;
using platform::engine::Handle;
using platform::tween::Ease;
using platform::tween::Sequence;

namespace {

void SetAlpha(const Handle<platform::ui::CanvasGroup>& group, float alpha)
{
    if (auto* g = group.get()) g->alpha = alpha;
}

platform::ui::RectTransform* RectOf(const Handle<platform::ui::CanvasGroup>& group)
{
    // Null for a missing group, so callers can skip the move.
    auto* g = group.get();
    return g ? &platform::ui::RectTransform::Of(*g->gameObject()) : nullptr;
}


// The shop beneath shows its card packs when the prizes close.
void ScrollShopToPacks(FireUISystem* root)
{
    // Each link may be missing, in which case the shop is left where it is.
    ShopMenu* shop = root && root->shopMenuController ? root->shopMenuController->GetMenu() : nullptr;
    if (shop) shop->ScrollToTarget(shop->CardsContainer(), false);
}

} // namespace

platform::di::NeedList GachaPrizesMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<meta::ICardsService>());
    needs.push_back(Need::Optional<game::FireStaticModel>());
    needs.push_back(Need::Optional<server::gamedata::IGameStaticModel>());
    needs.push_back(Need::Optional<game::currencies::IResourcesEffectsService>());
    needs.push_back(Need::Optional<kernel::IColorLibrary>());
    needs.push_back(Need::Optional<server::assets::IAssetProvider>());
    return needs;
}

void GachaPrizesMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _cardsService = container.TryResolve<meta::ICardsService>();
    _staticModel = container.TryResolve<game::FireStaticModel>();
    _gameStaticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _effectsService = container.TryResolve<game::currencies::IResourcesEffectsService>();
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
}

void GachaPrizesMenu::InjectServices(Services services)
{
    _cardsService = std::move(services.cards);
    _staticModel = std::move(services.staticModel);
    // Read from the member because services.staticModel has just been moved from and is empty. One
    // object serves as both the card and the spin source here.
    _gameStaticModel = _staticModel;
    _effectsService = std::move(services.effects);
    _colorLibrary = std::move(services.colors);
}

void GachaPrizesMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    // Remembered once, before anything moves: GemsPart slides the card aside, and ShowCurrentCard
    // puts it back here for the next one.
    if (auto* rect = RectOf(_card)) _cardPosition = rect->anchoredPosition();
}

void GachaPrizesMenu::DisposeInternal()
{
    // Stops the sequence before the base class tears the menu down.
    _animation.Kill(false);
    FireMenu::DisposeInternal();
}

int GachaPrizesMenu::Won(const std::map<std::string, int32_t>& table, const std::string& cardId) const
{
    const auto at = table.find(cardId);
    // A card absent from a table counts as zero, which is how "no fragments" and "no recycled
    // gems" are recognised.
    return at == table.end() ? 0 : at->second;
}

void GachaPrizesMenu::SetData(const meta::CardPackOpeningResult& result)
{
    _result = result;
    _currentIndex = 0;
    _currentModel.reset();
    std::shared_ptr<meta::FireGachaSpinStaticModel> spin;
    // A spin record of another type makes the cast null and is treated like a missing one.
    if (_gameStaticModel)
        spin = std::dynamic_pointer_cast<meta::FireGachaSpinStaticModel>(_gameStaticModel->GetGachaSpin(result.cardPackId));
    if (!spin) {
        // The cards are still shown, under a plain header.
        platform::engine::Log::Error("#UI# The prizes name pack " + result.cardPackId + ", which has no record");
        SetLabel(_titleLabel, std::string());
        if (auto* icon = _packIcon.get()) icon->spriteName.clear();
    } else {
        // Rarity 2 gives the colour Spin_2, the title UI_SPIN_TIER_2 and the sprite
        // shop_image_pack_2.
        const std::string rarity = std::to_string(spin->rarity);
        const glm::vec4 color = cards_detail::LibraryColor(_colorLibrary.get(), "Spin_" + rarity);
        cards_detail::SetColor(_topBackground, color);
        cards_detail::SetColor(_bottomBackground, color);
        SetLabel(_titleLabel, ExtensionsUtil::Localized("UI_SPIN_TIER_" + rarity, "UI"));
        cards_detail::SetSprite(_packIcon, _assetProvider.get(), "shop_image_pack_" + rarity);
    }
    SetLabel(_cardsAmount, "1/" + std::to_string(_result.cards.size()));
}

void GachaPrizesMenu::PreShow()
{
    FireMenu::PreShow();
    // These groups start invisible so nothing from an earlier opening shows during the menu's own
    // transition; PostShow and the card sequence fade them in.
    for (const auto* group : {&_card, &_fragmentsTab, &_gemsInfoTab, &_gemsIcon, &_cardsAmountTab}) SetAlpha(*group, 0.0f);
    SetShown(_touchToContinueLabel, false);
    _touchEnabled = false;
}

void GachaPrizesMenu::PostShow()
{
    FireMenu::PostShow();
    // A pack that gave nothing has nothing to present.
    if (_result.cards.empty()) {
        Finish();
        return;
    }
    SetShown(_touchToContinueLabel, true);
    if (auto* counter = _cardsAmountTab.get()) platform::tween::DoFade(*counter, 1.0f, 0.15f);
    ShowCurrentCard();
}

void GachaPrizesMenu::PostHide()
{
    FireMenu::PostHide();
    // Stopped before onClosed runs, so the callback does not meet a presentation that is still
    // playing.
    _animation.Kill(false);
    if (onClosed) onClosed();
}

void GachaPrizesMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    // The bar's label follows its animation through Tick, so the menu has to pass the frames on.
    if (auto* card = _cardInfoWidget.get())
        if (auto* bar = card->ProgressBar()) bar->Tick(deltaTime);
}

void GachaPrizesMenu::ShowCurrentCard()
{
    // Skips entries that are null or have no static record, logging each one. If none is left the
    // menu finishes, so the code below has a valid index and record.
    while (true) {
        if (_currentIndex >= static_cast<int>(_result.cards.size())) {
            Finish();
            return;
        }
        const auto& entry = _result.cards[static_cast<size_t>(_currentIndex)];
        const auto record = entry && _staticModel ? _staticModel->FindCardStaticModel(entry->id()) : nullptr;
        if (record) break;
        platform::engine::Log::Error("ERROR - El id " + (entry ? entry->id() : std::string()) +
                                     " no se encuentra en Improvements Static Models");
        ++_currentIndex;
    }
    const auto live = _result.cards[static_cast<size_t>(_currentIndex)];
    const auto record = _staticModel->FindCardStaticModel(live->id());
    const int won = Won(_result.cardFragments, live->id());

    _touchEnabled = false;
    SetLabel(_fragmentsLabel, cards_detail::FormatOne(ExtensionsUtil::Localized("UI_FRAGMENTS", "UI"), won));
    // The index starts at 0, hence the +1. Skipped entries still count: if the first of three has
    // no record, the next one reads 2/3.
    SetLabel(_cardsAmount, std::to_string(_currentIndex + 1) + "/" + std::to_string(_result.cards.size()));
    _currentModel = live;
    if (auto* card = _cardInfoWidget.get()) {
        card->SetData(*record);
        // A card won for the first time is shown in colour.
        card->SetLocked(false);
    }
    for (const auto* group : {&_fragmentsTab, &_gemsInfoTab, &_gemsIcon, &_descriptionTab}) SetAlpha(*group, 0.0f);
    SetAlpha(_card, 1.0f);
    if (auto* rect = RectOf(_card)) rect->SetAnchoredPosition(_cardPosition);

    // The previous card's sequence must stop before a new one starts to animate the same groups.
    _animation.Kill(false);
    // Callbacks hold a handle and check it, since the menu may be gone by the time they run.
    const Handle<GachaPrizesMenu> self = Handle<GachaPrizesMenu>::From(this);
    const int tier = record->tier;
    Sequence sequence = NewSequence();
    sequence.AppendInterval(0.2f);
    sequence.AppendCallback([self, tier] {
        auto* menu = self.get();
        if (!menu) return;
        if (menu->_soundService) menu->_soundService->PlaySound("gacha_prize_" + std::to_string(tier));
        // The sound plays for whatever tier the record has; particles need a tier that lies within
        // the list.
        if (tier >= 0 && tier < static_cast<int>(menu->_showParticles.size()))
            if (auto* particles = menu->_showParticles[static_cast<size_t>(tier)].get()) particles->Play();
    });
    platform::ui::CanvasGroup* cardGroup = _card.get();
    if (cardGroup) {
        // Set at once rather than as a step, so the card, already at full alpha, stays unseen
        // through the opening 0.2 seconds and then pops up.
        cardGroup->transform()->SetLocalScale(glm::vec3(0.0f));
        sequence.Append(platform::tween::DoScale(*cardGroup->transform(), 1.0f, 0.35f).SetEase(Ease::OutBack));
    }
    // No fragments means the card is shown briefly and goes straight to the gems. With 3 fragments
    // and a positive extraValue, both parts play: progress first, then the gems after a further
    // 1.5 seconds.
    if (won <= 0) {
        if (cardGroup) {
            cardGroup->alpha = 0.0f;
            sequence.Join(platform::tween::DoFade(*cardGroup, 1.0f, 0.3f));
        }
        sequence.AppendInterval(1.0f);
        sequence.Append(GemsPart(live->id()));
    } else {
        sequence.AppendInterval(0.5f);
        if (auto* tab = _fragmentsTab.get()) sequence.Append(platform::tween::DoFade(*tab, 1.0f, 0.3f));
        if (auto* tab = _descriptionTab.get()) sequence.Join(platform::tween::DoFade(*tab, 1.0f, 0.15f));
        AppendProgressPart(sequence, live, won);
        sequence.AppendInterval(0.25f);
        if (Won(_result.extraValue, live->id()) > 0) {
            sequence.AppendInterval(1.5f);
            sequence.Append(GemsPart(live->id()));
        }
    }
    sequence.AppendInterval(0.15f);
    if (auto* label = _touchToContinueLabel.get()) {
        label->transform()->SetLocalScale(glm::vec3(0.0f));
        sequence.Append(platform::tween::DoScale(*label->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack));
    }
    // As the last step, this makes presses during the animation complete it and later ones move
    // on.
    sequence.AppendCallback([self] {
        if (auto* menu = self.get()) menu->_touchEnabled = true;
    });
    // Kept so that OnPress can complete it and closing can kill it.
    _animation = sequence;
}

void GachaPrizesMenu::AppendProgressPart(Sequence& sequence, const std::shared_ptr<meta::CardModel>& live, int won)
{
    CardInfoWidget* card = _cardInfoWidget.get();
    CardProgressBar* bar = card ? card->ProgressBar() : nullptr;
    // The whole sequence is laid out now but played later, so levels are counted ahead on a copy
    // while the live model changes only as the callbacks run.
    meta::CardModel copy(*live);
    int left = won;
    // Suppose the card holds 4 of 10 fragments, 20 are won and the next levels take 12 and 30.
    // Need is 6, so the bar fills to 10/10 and 14 are left; then it fills to 12/12 and 2 are left;
    // the final step shows 2/30.
    int need = copy.FragmentsRequiredForNextLevel() - copy.fragments;
    const Handle<CardInfoWidget> panel = Handle<CardInfoWidget>::From(card);
    // A level needs at least one fragment, and the last level takes no more: either ends the levelling, so an
    // empty or zero table cannot loop and the live model never passes its maximum.
    while (need > 0 && copy.level < copy.MaxLevel() && left >= need) {
        const int required = copy.FragmentsRequiredForNextLevel();
        // Without a bar the loop still runs, because the level-ups below have to reach the live
        // model either way.
        if (bar) sequence.Append(bar->SetProgress(required, required, true));
        copy.level += 1;
        copy.fragments = 0;
        // Holds the model by shared pointer so it survives until the step plays, and the panel by
        // handle because it may not. The model changes before Refresh, so the panel draws the new
        // level.
        sequence.AppendCallback([live, panel] {
            live->level += 1;
            live->fragments = 0;
            game::idle::MarkGeneratorsChanged();
            if (auto* info = panel.get()) info->Refresh();
        });
        left -= need;
        need = copy.FragmentsRequiredForNextLevel();
    }
    if (!bar) return;
    // At the maximum level there is no next target to count toward, so the bar switches to its
    // maximum look and leftover fragments are not drawn on it.
    if (copy.level >= copy.MaxLevel()) {
        const Handle<CardProgressBar> barHandle = Handle<CardProgressBar>::From(bar);
        sequence.AppendCallback([barHandle] {
            if (auto* b = barHandle.get()) b->ShowMax();
        });
        return;
    }
    // copy.fragments is 0 after a level-up, so it matters only when none happened: 4 held plus 3
    // won of 10 shows 7/10.
    sequence.Append(bar->SetProgress(left + copy.fragments, copy.FragmentsRequiredForNextLevel(), true));
}

Sequence GachaPrizesMenu::GemsPart(const std::string& cardId)
{
    // Labels are written while the sequence is being built, not when it plays; that goes unseen
    // because ShowCurrentCard has already hidden the gems groups.
    SetLabel(_gemsAmount, std::to_string(Won(_result.extraGems, cardId)));
    SetLabel(_gemsDescription,
             cards_detail::FormatOne(ExtensionsUtil::Localized("UI_FRAGMENTS_RECYCLED", "UI"), Won(_result.extraValue, cardId)));
    Sequence part = NewSequence();
    if (auto* cardGroup = _card.get()) {
        part.Append(platform::tween::DoFade(*cardGroup, 0.0f, 0.2f));
        // Slides the card sideways while it fades, making room for the gems; the offset is taken
        // from the remembered position, not the current one.
        if (auto* rect = RectOf(_card)) part.Join(platform::tween::DoAnchorPosX(*rect, _cardPosition.x + HALF_SCREEN_WIDTH, 0.2f));
    }
    // A weak reference, so a waiting sequence does not keep the service alive; if it has gone, the
    // effect is skipped.
    std::weak_ptr<game::currencies::IResourcesEffectsService> effects = _effectsService;
    part.AppendCallback([effects] {
        if (auto service = effects.lock()) service->ShowCurrencyExplosion(game::currencies::ResourceFx::eResourceType::GEMS);
    });
    if (auto* icon = _gemsIcon.get()) {
        part.Join(platform::tween::DoFade(*icon, 1.0f, 0.2f));
        icon->transform()->SetLocalScale(glm::vec3(0.0f));
        part.Join(platform::tween::DoScale(*icon->transform(), 1.0f, 0.35f).SetEase(Ease::OutBack));
    }
    if (auto* tab = _gemsInfoTab.get()) part.Append(platform::tween::DoFade(*tab, 1.0f, 0.3f));
    return part;
}

void GachaPrizesMenu::OnPress()
{
    if (!_touchEnabled) {
        // Every remaining step at once, the card's level steps included.
        _animation.Complete();
        return;
    }
    // With three cards, index 1 moves on to the last card, and index 2 gives 3 < 3, which is
    // false, and finishes.
    if (_currentIndex + 1 < static_cast<int>(_result.cards.size())) {
        ++_currentIndex;
        ShowCurrentCard();
        return;
    }
    Finish();
}

void GachaPrizesMenu::Finish()
{
    // With touch off, another press takes the animation branch of OnPress instead of finishing a
    // second time.
    _touchEnabled = false;
    if (_cardsService) _cardsService->RefreshCards();
    FireUISystem* root = UISystemRef();
    if (root)
        if (FireHeader* header = root->Header()) header->RefreshGems();
    ScrollShopToPacks(root);
    // Calls the base version by name, so no override of the close button is run.
    FireMenu::OnCloseButtonClicked();
}

} // namespace ui
