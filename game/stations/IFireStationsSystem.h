#pragma once

#include "game/stations/IFireStationController.h"

#include <vector>

namespace game {

// The fire stations of the unlocked districts.
class IFireStationsSystem {
public:
    virtual ~IFireStationsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // The station controllers, in the system's order.
    virtual std::vector<IFireStationController*> Controllers() = 0;
};

} // namespace game
