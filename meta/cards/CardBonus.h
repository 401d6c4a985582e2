#pragma once

#include "meta/cards/ICardsService.h"

#include <string>

namespace meta {

// The current bonus of the card of the id: 0 when there is no cards service or no such card
// (or the card has no bonus). A price p reduced by it is p - p * bonus.
inline float CardBonus(const ICardsService* cards, const std::string& cardId)
{
    if (!cards) return 0.0f;
    auto card = cards->Find(cardId);
    if (!card || !card->Bonus) return 0.0f;
    return card->Bonus->Model().CurrentBonus();
}

} // namespace meta
