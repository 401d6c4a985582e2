#pragma once

#include <string>

namespace game::idle {

// The game's price reduction of a generator, as a fraction (0 = none).
class IIdleGeneratorCostReductionService {
public:
    virtual ~IIdleGeneratorCostReductionService() = default;
    virtual float GetCostReduction(const std::string& id) = 0;
};

} // namespace game::idle
