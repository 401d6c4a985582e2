#pragma once

#include "game/idle/IdleGeneratorModel.h"

#include <string>

namespace game::idle {

// The game's price reduction of a generator, as a fraction (0 = none).
class IIdleGeneratorCostReductionService {
public:
    virtual ~IIdleGeneratorCostReductionService() = default;
    virtual float GetCostReduction(const std::string& id) = 0;
    // The reduction of the generator that runs `model`, the one its calculator prices. A service that can
    // read the model itself answers without finding the generator by id, which every price asked would pay.
    virtual float GetModelCostReduction(const IdleGeneratorModel& model) { return GetCostReduction(model.id); }
};

} // namespace game::idle
