#pragma once

namespace game {

// One district's fire station.
class IFireStationController {
public:
    virtual ~IFireStationController() = default;
    // Gives the station's generators their levels for a new game.
    virtual void SetInitialLevels() = 0;
};

} // namespace game
