#pragma once

#include "game/buildings/IBuildingViewEventsListener.h"
#include "game/buildings/eBuildingState.h"
#include "scene/points/IPointsContainer.h"

#include <glm/vec3.hpp>

#include <string>

namespace game::buildings {

// A building's scene view; its id is the building id, and its points are the building's points.
class IBuildingView : public scene::IPointsContainer {
public:
    virtual int SquareTier() const = 0;
    virtual glm::vec3 WorldPosition() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // True for a view whose ticks never do anything, whatever its state: its building need not tick it.
    virtual bool TicksNothing() const { return false; }
    virtual void StartStateTransition(eBuildingState previousState, eBuildingState newState,
                                      IBuildingViewEventsListener* listener) = 0;
};

// A special building's view (disasters strike these).
class ISpecialBuildingView {
public:
    virtual ~ISpecialBuildingView() = default;
};

} // namespace game::buildings
