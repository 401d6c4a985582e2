/*
 * Creates a new card model for a record on each call, at level 0 with no fragments, and keeps no
 * reference to it.
 */
#pragma once

#include "meta/cards/CardPorts.h"
#include "platform/di/TypeInfo.h"

namespace meta {

class CardModelFactory final : public ICardModelFactory {
public:
    using Interfaces = platform::di::TypeList<ICardModelFactory>;
    std::shared_ptr<CardModel> Create(std::shared_ptr<const CardStaticModel> staticModel) override
    {
        return std::make_shared<CardModel>(std::move(staticModel));
    }
};

} // namespace meta
