#pragma once

#include "game/bonus/IBonusEventsListener.h"
#include "platform/di/TypeInfo.h"

namespace meta {

// Hears applied bonuses. Money per second, which it is to refresh, is not built yet, so it does nothing.
class BonusEventsListener : public game::bonus::IBonusEventsListener {
public:
    using Interfaces = platform::di::TypeList<game::bonus::IBonusEventsListener>;
    void OnBonusApplied(game::bonus::BonusController&) override {}
};

} // namespace meta
