#pragma once

#include "game/bonus/BonusController.h"
#include "meta/cards/CardModel.h"

#include <memory>

namespace meta {

// A card and the bonus it owns (the card is the bonus's level provider).
class CardController {
public:
    CardController(std::shared_ptr<CardModel> model, std::shared_ptr<game::bonus::BonusController> bonus)
        : model(std::move(model)), bonus(std::move(bonus))
    {
    }

    std::shared_ptr<CardModel> model;
    std::shared_ptr<game::bonus::BonusController> bonus;
};

} // namespace meta
