#pragma once

#include "game/buildings/eBuildingState.h"

namespace game::buildings {

// What a building's scene view reports while it plays a state change.
class IBuildingViewEventsListener {
public:
    virtual ~IBuildingViewEventsListener() = default;
    virtual void OnTransitionStarted(eBuildingState previousState, eBuildingState nextState) = 0;
    virtual void OnTransitionFinished(eBuildingState previousState, eBuildingState newState) = 0;
};

} // namespace game::buildings
