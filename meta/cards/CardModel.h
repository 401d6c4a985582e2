#pragma once

#include "game/bonus/IBonusLevelProvider.h"
#include "meta/cards/CardStaticModel.h"

#include <cstdint>
#include <memory>

namespace meta {

// One card as the player holds it; its level drives the card's bonus (0 for a card not owned).
class CardModel : public game::bonus::IBonusLevelProvider {
public:
    explicit CardModel(std::shared_ptr<CardStaticModel> staticModel = nullptr) : staticModel(std::move(staticModel)) {}

    int32_t GetCurrentLevel() const override { return level; }

    std::shared_ptr<CardStaticModel> staticModel;
    int32_t level = 0;
};

} // namespace meta
