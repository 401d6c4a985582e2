/*
 * Declares the callbacks through which a building's state changes and its money and parts changes
 * reach a receiver, each call carrying the building concerned so that one listener can serve them
 * all.
 */
#pragma once

#include "game/buildings/eBuildingState.h"

namespace game::buildings {

class IBuildingController;

// The buildings module's events; the game binds one global listener.
class IBuildingEventsListener {
public:
    virtual ~IBuildingEventsListener() = default;
    virtual void OnBuildingTransitionStarted(IBuildingController& building, eBuildingState previousState,
                                             eBuildingState nextState) = 0;
    virtual void OnBuildingTransitionFinished(IBuildingController& building, eBuildingState previousState,
                                              eBuildingState newState) = 0;
    // This call and the three below pass the change but no new total, so a receiver that needs the
    // total has to read it from the building.
    virtual void OnMoneyAddedToBuilding(IBuildingController& building, double delta) = 0;
    virtual void OnMoneyRemovedFromBuilding(IBuildingController& building, double delta) = 0;
    virtual void OnPartsAddedToBuilding(IBuildingController& building, double delta) = 0;
    virtual void OnPartsRemovedFromBuilding(IBuildingController& building, double delta) = 0;
};

} // namespace game::buildings
