#pragma once

#include "game/prestige/IPrestigeService.h"

namespace game {

// A city that has never prestiged: level 0, multiplier 1, and no prestige on offer.
class NoPrestigeService final : public IPrestigeService {
public:
    std::int32_t Level() const override { return 0; }
    float CurrenciesMultiplier() const override { return 1.0f; }
    bool CanPrestige() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace game
