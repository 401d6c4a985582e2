#pragma once

#include <string>

namespace game::idle {

// The game's extra production of a generator, as a fraction (0 = none).
class IIdleGeneratorProductionBonusService {
public:
    virtual ~IIdleGeneratorProductionBonusService() = default;
    virtual float GetProductionBonus(const std::string& id) = 0;
};

} // namespace game::idle
