/*
 * Answers the cards module's requests for card records from the game's static and dynamic models.
 * Ids and static records come straight from the static model, while dynamic records are looked up
 * by card id and created when absent. Without the matching model a request yields an empty list or
 * null.
 */
#include "meta/cards/CardsDataService.h"

#include "game/models/FireDynamicModel.h"
#include "game/models/FireStaticModel.h"
#include "platform/di/Container.h"

namespace meta {

using platform::di::Need;

platform::di::NeedList CardsDataService::Needs() { return {Need::Of<game::FireStaticModel>(), Need::Of<game::FireDynamicModel>()}; }

void CardsDataService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<game::FireStaticModel>(), container.Resolve<game::FireDynamicModel>());
}

void CardsDataService::InjectDependencies(std::shared_ptr<game::FireStaticModel> staticModel,
                                          std::shared_ptr<game::FireDynamicModel> dynamicModel)
{
    _staticModel = std::move(staticModel);
    _dynamicModel = std::move(dynamicModel);
}

std::vector<std::string> CardsDataService::CardIds() const { return _staticModel ? _staticModel->CardsIds() : std::vector<std::string>{}; }

std::shared_ptr<const CardStaticModel> CardsDataService::FindCardStaticModel(const std::string& cardId) const
{
    return _staticModel ? _staticModel->FindCardStaticModel(cardId) : nullptr;
}

std::shared_ptr<CardDynamicModel> CardsDataService::FindCardDynamicModel(const std::string& cardId)
{
    if (!_dynamicModel) return nullptr;
    if (auto record = _dynamicModel->cards.Get(cardId)) return record;
    auto record = std::make_shared<CardDynamicModel>();
    record->id = cardId;
    record->templateId = cardId;
    // The new record is stored before it is returned, so a later request for the same id finds
    // this object and not a second one.
    _dynamicModel->cards.Set(cardId, record);
    return record;
}

void CardsDataService::RefreshCardData(CardModel& model)
{
    auto record = FindCardDynamicModel(model.id());
    // Null comes back only when there is no dynamic model; the card then keeps the level and
    // fragments it had.
    if (!record) return;
    model.level = record->level;
    model.fragments = record->tokens;
}

} // namespace meta
