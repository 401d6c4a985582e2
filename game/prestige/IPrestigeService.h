#pragma once

#include <cstdint>

namespace game {

// The player's prestige state as the economy reads it.
class IPrestigeService {
public:
    virtual ~IPrestigeService() = default;
    virtual std::int32_t Level() const = 0;
    virtual float CurrenciesMultiplier() const = 0;
    virtual bool CanPrestige() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace game
