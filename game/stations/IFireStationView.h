#pragma once

#include "platform/engine/Task.h"

namespace platform::engine {
class GameObject;
}

namespace game::stations {

// A station's scene view (also a building view with points).
class IFireStationView {
public:
    virtual ~IFireStationView() = default;
    // Loads the station's model for a tier number; resumes a frame later with the shown visual.
    virtual platform::engine::Task<platform::engine::GameObject*> LoadTierLevel(int level) = 0;
    virtual void ShowTapFeedback() = 0;
};

} // namespace game::stations
