#pragma once

#include <string>

#include "scene/vehicles/VehicleModel.h"

namespace scene {

// The enumeration name ("Truck"), as views and pools are named; a value outside the list gives its number.
inline std::string VehicleTypeName(eVehicleType type)
{
    switch (type) {
    case eVehicleType::Undefined: return "Undefined";
    case eVehicleType::DecorationCar: return "DecorationCar";
    case eVehicleType::Truck: return "Truck";
    case eVehicleType::Helicopter: return "Helicopter";
    case eVehicleType::Plane: return "Plane";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace scene
