#pragma once

#include <cstdint>

namespace scene {

// What a scene point is for.
enum class ePointType : int32_t {
    None = 0,
    Transition = 1,
    Work = 2,
    Spawn = 3,
    WorldUI = 4,
    Vehicle = 5,
    CameraPoint = 6,
    Helicopter = 7,
    Plane = 8,
};

} // namespace scene
