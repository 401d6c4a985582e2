#pragma once

#include "game/bonus/IBonusApplicatorFactory.h"
#include "platform/di/TypeInfo.h"

namespace meta {

// The game applies no bonus itself: the economy reads the card values where it needs them.
class BonusApplicatorFactory : public game::bonus::IBonusApplicatorFactory {
public:
    using Interfaces = platform::di::TypeList<game::bonus::IBonusApplicatorFactory>;
    std::shared_ptr<game::bonus::IBonusApplicator> Create(const std::shared_ptr<game::bonus::BonusStaticModel>&) override
    {
        return nullptr;
    }
};

} // namespace meta
