#pragma once

#include "meta/cards/ICardsService.h"
#include "platform/di/TypeInfo.h"

namespace meta {

// The cards feature until it is built: the player holds no card, so every card bonus reads 0.
class CardsService : public ICardsService {
public:
    using Interfaces = platform::di::TypeList<ICardsService>;

    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<CardController> Find(const std::string&) const override { return nullptr; }
};

} // namespace meta
