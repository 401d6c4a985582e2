#pragma once

#include "meta/cards/CardPorts.h"
#include "meta/cards/ICardsService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::bonus {
class IBonusSystem;
}

namespace meta {

// The player's cards, built once from the card records, each mirroring its dynamic record at every refresh.
class CardsService : public ICardsService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICardsService>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<game::bonus::IBonusSystem> bonusSystem,
                            std::shared_ptr<ICardsDataService> cardsDataService,
                            std::shared_ptr<ICardPacksOpenerService> cardPacksOpenerService,
                            std::shared_ptr<ICardModelFactory> cardModelFactory);

    void Initialize() override;
    void Dispose() override;
    void RefreshCards() override;
    std::shared_ptr<CardController> Find(const std::string& id) const override;
    std::vector<std::shared_ptr<CardController>> Find(const CardFilter& filter) const override;
    using ICardsService::Find;
    platform::engine::Task<CardPackOpeningResult> OpenCardsPackAsync(const std::string& cardPackId) override;

    // In card-id order of the data service.
    const std::vector<std::shared_ptr<CardController>>& Cards() const { return _order; }

private:
    std::shared_ptr<CardController> CreateCard(const std::string& id);
    void RefreshCardData(CardController& controller);

    std::map<std::string, std::shared_ptr<CardController>> _cards;
    // The map's cards in the order they were made, which is what "map order" means for the callers.
    std::vector<std::shared_ptr<CardController>> _order;
    std::shared_ptr<game::bonus::IBonusSystem> _bonusSystem;
    std::shared_ptr<ICardsDataService> _cardsDataService;
    std::shared_ptr<ICardPacksOpenerService> _cardPacksOpenerService;
    std::shared_ptr<ICardModelFactory> _cardModelFactory;
};

} // namespace meta
