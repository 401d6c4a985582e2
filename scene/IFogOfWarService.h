#pragma once

#include "platform/engine/Task.h"

namespace scene {

// The fog over the districts not yet unlocked.
class IFogOfWarService {
public:
    virtual ~IFogOfWarService() = default;
    virtual void Initialize() = 0;
    // Unloads the fog without waiting.
    virtual void Dispose() = 0;
    // Leaves loaded the one fog scene that matches the number of unlocked districts.
    virtual platform::engine::Task<void> RefreshFog() = 0;
};

} // namespace scene
