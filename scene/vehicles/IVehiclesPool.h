#pragma once

#include "scene/vehicles/VehicleModel.h"

namespace scene {

class VehicleView;

// Views by vehicle type, made ahead and reused.
class IVehiclesPool {
public:
    virtual ~IVehiclesPool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // None (logged) for a type without a pool.
    virtual VehicleView* Spawn(eVehicleType type) = 0;
    virtual void Despawn(VehicleView* view) = 0;
};

// The view template of each vehicle type.
class IVehiclesSettings {
public:
    virtual ~IVehiclesSettings() = default;
    virtual const VehicleView* GetVehiclePrefab(eVehicleType type) const = 0;
};

} // namespace scene
