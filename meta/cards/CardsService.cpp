/*
 * Builds one controller per card record and keeps it in step with the player's progress.
 * Dependencies must be injected before Initialize, which creates the cards and fills both an id
 * map for lookups and a list that fixes the order of filtered results. Each refresh copies level
 * and fragments from the dynamic record into the model and applies the bonus of an owned card.
 * Pack openings are handed to the opener service.
 */
#include "meta/cards/CardsService.h"

#include "game/bonus/IBonusSystem.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace meta {

using platform::di::Need;

platform::di::NeedList CardsService::Needs()
{
    return {Need::Of<game::bonus::IBonusSystem>(), Need::Of<ICardsDataService>(), Need::Of<ICardPacksOpenerService>(),
            Need::Of<ICardModelFactory>()};
}

void CardsService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<game::bonus::IBonusSystem>(), container.Resolve<ICardsDataService>(),
                       container.Resolve<ICardPacksOpenerService>(), container.Resolve<ICardModelFactory>());
}

void CardsService::InjectDependencies(std::shared_ptr<game::bonus::IBonusSystem> bonusSystem,
                                      std::shared_ptr<ICardsDataService> cardsDataService,
                                      std::shared_ptr<ICardPacksOpenerService> cardPacksOpenerService,
                                      std::shared_ptr<ICardModelFactory> cardModelFactory)
{
    _bonusSystem = std::move(bonusSystem);
    _cardsDataService = std::move(cardsDataService);
    _cardPacksOpenerService = std::move(cardPacksOpenerService);
    _cardModelFactory = std::move(cardModelFactory);
}

void CardsService::Initialize()
{
    if (!_cardsDataService || !_cardModelFactory) {
        platform::engine::Log::Error("#Cards# The cards service was initialised without its data service or model factory");
        return;
    }
    for (const std::string& id : _cardsDataService->CardIds()) {
        // An id already present is skipped, so a repeated id or a second Initialize keeps the
        // existing controller and adds no second entry to the list.
        if (_cards.count(id)) continue;
        auto card = CreateCard(id);
        if (!card) continue;
        _cards.emplace(id, card);
        _order.push_back(std::move(card));
    }
    RefreshCards();
}

// Controllers still held by callers live on, but refreshes no longer reach them; a later
// Initialize builds new ones.
void CardsService::Dispose()
{
    _cards.clear();
    _order.clear();
}

std::shared_ptr<CardController> CardsService::CreateCard(const std::string& id)
{
    auto staticModel = _cardsDataService->FindCardStaticModel(id);
    if (!staticModel) {
        // The ids come from the same records, so this only happens with a data service out of step with them.
        platform::engine::Log::Error("#Cards# No card record for " + id);
        return nullptr;
    }
    auto model = _cardModelFactory->Create(staticModel);
    if (!model) return nullptr;
    // The bonus and the controller are given the same model object, so a refresh writes to the one
    // both were built with. Without a bonus system the card is still created, with a null bonus.
    auto bonus = _bonusSystem ? _bonusSystem->Create(staticModel->bonusId, model) : nullptr;
    auto controller = std::make_shared<CardController>(model, bonus);
    RefreshCardData(*controller);
    platform::engine::Log::Info("#Cards# Created card " + id);
    return controller;
}

void CardsService::RefreshCardData(CardController& controller)
{
    // A card's level sets the price reduction of the generators it names.
    game::idle::MarkGeneratorsChanged();
    auto record = _cardsDataService ? _cardsDataService->FindCardDynamicModel(controller.Model->id()) : nullptr;
    // A missing record counts as a card not owned: both numbers go to zero and no bonus is
    // applied.
    if (!record) {
        controller.Model->level = 0;
        controller.Model->fragments = 0;
        return;
    }
    controller.Model->level = record->level;
    controller.Model->fragments = record->tokens;
    // The level is written before Apply because the bonus was created with this model. At level 0
    // the bonus stays unapplied even if there are fragments: level 0 with 7 tokens only updates
    // the numbers.
    if (record->level > 0 && controller.Bonus) controller.Bonus->Apply();
}

void CardsService::RefreshCards()
{
    for (const auto& card : _order) RefreshCardData(*card);
}

std::shared_ptr<CardController> CardsService::Find(const std::string& id) const
{
    auto it = _cards.find(id);
    return it == _cards.end() ? nullptr : it->second;
}

// An empty filter accepts every card.
std::vector<std::shared_ptr<CardController>> CardsService::Find(const CardFilter& filter) const
{
    std::vector<std::shared_ptr<CardController>> out;
    for (const auto& card : _order)
        if (!filter || filter(*card)) out.push_back(card);
    return out;
}

platform::engine::Task<CardPackOpeningResult> CardsService::OpenCardsPackAsync(const std::string& cardPackId)
{
    // The id is copied: the caller's string may be gone before the opening ends.
    std::string id = cardPackId;
    // The local pointer keeps the opener alive while this coroutine is suspended, whatever happens
    // to the service.
    auto opener = _cardPacksOpenerService;
    if (!opener) co_return CardPackOpeningResult::Failure(std::move(id), kNotImplemented);
    co_return co_await opener->OpenCardPack(std::move(id));
}

} // namespace meta
