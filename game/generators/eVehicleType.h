#pragma once

#include <cstdint>

namespace game::generators {

// The kind of a vehicle in the scene.
enum class eVehicleType : int32_t {
    Undefined = 0,
    DecorationCar = 1,
    Truck = 2,
    Helicopter = 3,
    Plane = 4,
};

} // namespace game::generators
