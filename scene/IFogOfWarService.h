#pragma once

#include "platform/engine/Task.h"

namespace scene {

// The fog over the districts not yet unlocked.
class IFogOfWarService {
public:
    virtual ~IFogOfWarService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Swaps the fog for the number of unlocked districts; without a fog scene it ends at once.
    virtual platform::engine::Task<void> RefreshFog()
    {
        co_return;
    }
};

} // namespace scene
