#pragma once

#include "platform/engine/Task.h"

namespace scene {

// The journey to a new city after a prestige.
class ITravelService {
public:
    virtual ~ITravelService() = default;
    virtual bool IsTraveling() const = 0;
    virtual platform::engine::Task<void> TravelToNewCity() = 0;
};

} // namespace scene
