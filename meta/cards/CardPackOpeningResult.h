#pragma once

#include "meta/cards/CardModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace meta {

// What one pack opening gave: the live model of each prize's card, in prize order (empty where the prize
// named a card this game does not know), and the fragments per card.
struct CardPackOpeningResult {
    std::string cardPackId;
    bool success = false;
    int32_t errorCode = 0;
    std::vector<std::shared_ptr<CardModel>> cards;
    std::map<std::string, int32_t> cardFragments;
    std::map<std::string, int32_t> extraValue;
    std::map<std::string, int32_t> extraGems;

    CardPackOpeningResult() = default;
    static CardPackOpeningResult Success(std::string cardPackId)
    {
        CardPackOpeningResult result;
        result.cardPackId = std::move(cardPackId);
        result.success = true;
        return result;
    }
    static CardPackOpeningResult Failure(std::string cardPackId, int32_t errorCode)
    {
        CardPackOpeningResult result;
        result.cardPackId = std::move(cardPackId);
        result.errorCode = errorCode;
        return result;
    }

    void AddFragments(const std::string& cardId, int32_t amount) { cardFragments[cardId] += amount; }
    void AddExtraValue(const std::string& cardId, int32_t amount) { extraValue[cardId] += amount; }
    void AddExtraGems(const std::string& cardId, int32_t amount) { extraGems[cardId] += amount; }
};

} // namespace meta
