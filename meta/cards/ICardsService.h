#pragma once

#include "meta/cards/CardController.h"

#include <memory>
#include <string>

namespace meta {

class ICardsService {
public:
    virtual ~ICardsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The card of the id, or none.
    virtual std::shared_ptr<CardController> Find(const std::string& id) const = 0;
};

} // namespace meta
