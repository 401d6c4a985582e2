#pragma once

#include "platform/engine/Task.h"

namespace scene {

// What the game does before and after the journey to a new city.
class ITravelEventsListener {
public:
    virtual ~ITravelEventsListener() = default;
    virtual platform::engine::Task<void> OnTravelStarted() = 0;
    virtual platform::engine::Task<void> OnTravelFinished() = 0;
};

// The change of scene the journey makes.
class ITravelSceneChangerService {
public:
    virtual ~ITravelSceneChangerService() = default;
    virtual platform::engine::Task<void> TravelToCityScene() = 0;
};

} // namespace scene
