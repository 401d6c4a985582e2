#pragma once

#include "game/bonus/IBonusEventsListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace meta {

// Card bonuses have no applicator: the economy reads their value, so applying one only recomputes the income.
class BonusEventsListener : public game::bonus::IBonusEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::bonus::IBonusEventsListener>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void OnBonusApplied(game::bonus::BonusController&) override;

private:
    // Resolved when heard, never held: the income reads the cards, whose bonuses call here.
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta
