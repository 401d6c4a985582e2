#pragma once

#include "meta/cards/CardController.h"
#include "meta/cards/CardPackOpeningResult.h"
#include "platform/engine/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace meta {

using CardFilter = std::function<bool(const CardController&)>;

class ICardsService {
public:
    virtual ~ICardsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Takes every card's level and fragments from the player's records again, applying owned cards' bonuses.
    virtual void RefreshCards() {}
    // The card of the id, or none.
    virtual std::shared_ptr<CardController> Find(const std::string& id) const = 0;
    // A new list of the cards the filter accepts, in the service's order.
    virtual std::vector<std::shared_ptr<CardController>> Find(const CardFilter& filter) const
    {
        (void)filter;
        return {};
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Find(const std::function<bool(const T&)>& filter) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& card : Find(CardFilter([](const CardController& c) { return dynamic_cast<const T*>(&c) != nullptr; })))
            if (auto typed = std::dynamic_pointer_cast<T>(card); typed && (!filter || filter(*typed))) out.push_back(typed);
        return out;
    }
    // Opens the pack of the spin id; completes with the opening's result (a failure carries its code).
    // A service without packs refuses every opening.
    virtual platform::engine::Task<CardPackOpeningResult> OpenCardsPackAsync(const std::string& cardPackId)
    {
        co_return CardPackOpeningResult::Failure(cardPackId, kNotImplemented);
    }

    // The code of an opening no service performed (the call layer's "not implemented").
    static constexpr int32_t kNotImplemented = -1;
};

} // namespace meta
