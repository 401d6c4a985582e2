#pragma once

#include "game/generators/eVehicleType.h"
#include "game/resources/eContainerType.h"

namespace game::resources {

// The vehicle whose tank a container is; Undefined for a deposit or a fire.
constexpr generators::eVehicleType ToVehicleType(eContainerType type)
{
    switch (type) {
    case eContainerType::TruckDeposit: return generators::eVehicleType::Truck;
    case eContainerType::HelicopterDeposit: return generators::eVehicleType::Helicopter;
    case eContainerType::PlaneDeposit: return generators::eVehicleType::Plane;
    default: return generators::eVehicleType::Undefined;
    }
}

// A vehicle's tank (kinds 1 to 3).
constexpr bool IsUnit(eContainerType type)
{
    return type == eContainerType::TruckDeposit || type == eContainerType::HelicopterDeposit ||
           type == eContainerType::PlaneDeposit;
}

constexpr bool IsFire(eContainerType type) { return type == eContainerType::FireDanger; }

} // namespace game::resources
