#pragma once

#include "game/bonus/BonusController.h"
#include "meta/cards/CardModel.h"

#include <memory>
#include <string>

namespace meta {

// A card and the bonus it owns (the card is the bonus's level provider). A card whose bonus record is
// missing has no Bonus.
class CardController {
public:
    CardController(std::shared_ptr<CardModel> model, std::shared_ptr<game::bonus::BonusController> bonus)
        : id(model ? model->id() : std::string()), Model(std::move(model)), Bonus(std::move(bonus))
    {
    }
    virtual ~CardController() = default;

    const std::string id;
    const std::shared_ptr<CardModel> Model;
    const std::shared_ptr<game::bonus::BonusController> Bonus;
};

} // namespace meta
