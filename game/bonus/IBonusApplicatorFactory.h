#pragma once

#include "game/bonus/BonusStaticModel.h"
#include "game/bonus/IBonusApplicator.h"

#include <memory>

namespace game::bonus {

class IBonusApplicatorFactory {
public:
    virtual ~IBonusApplicatorFactory() = default;
    // The applicator for the record, or none.
    virtual std::shared_ptr<IBonusApplicator> Create(const std::shared_ptr<BonusStaticModel>& bonusTemplate) = 0;
};

} // namespace game::bonus
