#pragma once

#include "game/idle/IIdleGeneratorCostReductionService.h"
#include "game/idle/IIdleGeneratorProductionBonusService.h"
#include "platform/di/TypeInfo.h"

namespace game::idle {

// Both bonus ports for a game without bonuses: no reduction, no extra production.
class IdleGeneratorDefaultService : public IIdleGeneratorCostReductionService,
                                    public IIdleGeneratorProductionBonusService {
public:
    using Interfaces = platform::di::TypeList<IIdleGeneratorCostReductionService, IIdleGeneratorProductionBonusService>;

    float GetCostReduction(const std::string&) override { return 0.f; }
    float GetProductionBonus(const std::string&) override { return 0.f; }
};

} // namespace game::idle
