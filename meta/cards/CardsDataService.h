#pragma once

#include "meta/cards/CardPorts.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace game {
class FireStaticModel;
class FireDynamicModel;
}

namespace meta {

// The cards' records in the game's models. A card the player never had gets its record made on first
// request, so every card has one to mirror.
class CardsDataService final : public ICardsDataService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICardsDataService>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<game::FireStaticModel> staticModel, std::shared_ptr<game::FireDynamicModel> dynamicModel);

    std::vector<std::string> CardIds() const override;
    std::shared_ptr<CardDynamicModel> FindCardDynamicModel(const std::string& cardId) override;
    std::shared_ptr<const CardStaticModel> FindCardStaticModel(const std::string& cardId) const override;
    void RefreshCardData(CardModel& model);

private:
    std::shared_ptr<game::FireStaticModel> _staticModel;
    std::shared_ptr<game::FireDynamicModel> _dynamicModel;
};

} // namespace meta
