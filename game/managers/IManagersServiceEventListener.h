/*
 * Tells the game that a manager was hired, without saying which.
 */
#pragma once

namespace game::managers {

class IManagersServiceEventListener {
public:
    virtual ~IManagersServiceEventListener() = default;
    virtual void OnManagerHired() = 0;
};

} // namespace game::managers
