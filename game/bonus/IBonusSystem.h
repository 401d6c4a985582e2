#pragma once

#include "game/bonus/BonusController.h"
#include "game/bonus/IBonusLevelProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::bonus {

class IBonusSystem {
public:
    virtual ~IBonusSystem() = default;
    virtual const std::vector<std::shared_ptr<BonusController>>& Bonuses() const = 0;
    // A new bonus of the record, not applied; none (and nothing stored) for an unknown id.
    virtual std::shared_ptr<BonusController> Create(const std::string& staticId,
                                                    std::shared_ptr<IBonusLevelProvider> bonusLevelProvider) = 0;
    // Removes every bonus the predicate accepts: each is removed in list order, then dropped.
    virtual void Remove(const std::function<bool(const BonusController&)>& cond) = 0;
};

} // namespace game::bonus
