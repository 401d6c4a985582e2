#pragma once

#include <memory>

#include "scene/loading/PrefabFolderData.h"
#include "scene/vehicles/VehicleModel.h"

namespace scene {
class UnitController;
class UnitView;
} // namespace scene

namespace scene::units::Secondary {

// Makes the unit class of a vehicle type, vehicle and view included.
class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;
    virtual std::shared_ptr<UnitController> CreateUnit(eVehicleType type) = 0;
    virtual void RemoveUnit(const UnitController& unit) = 0;
};

class IUnitSettings {
public:
    virtual ~IUnitSettings() = default;
    virtual const UnitView* GetUnitCarPrefab() const = 0;
    // The visuals of a type in a district, else in the nearest lower district that has them.
    virtual const PrefabFolderData* GetUnitPrefabFolder(int districIndex, eVehicleType vehicleType) const = 0;
};

} // namespace scene::units::Secondary
