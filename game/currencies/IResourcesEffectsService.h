#pragma once

#include "game/currencies/ResourceFx.h"

#include <glm/vec2.hpp>

#include <string>

namespace game::currencies {

// Adds currency with a trail flying to the top bar, and plays the currencies' explosions.
class IResourcesEffectsService {
public:
    virtual ~IResourcesEffectsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Credits `amount` when the trail arrives (at once without a trail; gems are the server's and credit
    // nothing). Each amount is credited exactly once, however the effect ends.
    virtual void AddCurrencyAnimated(ResourceFx::eResourceType currencyType, double amount, glm::vec2 uiPoint,
                                     const std::string& itemType) = 0;
    virtual void ShowCurrencyExplosion(ResourceFx::eResourceType currencyType) = 0;
    // Runs a running effect to its end now, credit included (before a save).
    virtual void CompleteRunning() = 0;
};

} // namespace game::currencies
