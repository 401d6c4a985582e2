/*
 * Creates and removes units by forwarding to the vehicles system, and looks up the unit template
 * and the visuals folders in the settings. Without a vehicles system, creation returns null and
 * removal does nothing.
 */
#include "scene/units/UnitGame.h"

#include "platform/engine/GameObject.h"
#include "scene/units/UnitView.h"
#include "scene/vehicles/IVehiclesSystem.h"

namespace scene {

platform::di::NeedList UnitFactory::Needs() { return {platform::di::Need::Optional<IVehiclesSystem>()}; }

void UnitFactory::Inject(platform::di::Container& container) { _vehicles = container.TryResolve<IVehiclesSystem>(); }

std::shared_ptr<UnitController> UnitFactory::CreateUnit(eVehicleType type)
{
    if (!_vehicles) return nullptr;
    switch (type) {
    case eVehicleType::Truck: return _vehicles->Create<TruckUnitController, UnitModel>(type);
    case eVehicleType::Helicopter: return _vehicles->Create<HelicopterUnitController, UnitModel>(type);
    case eVehicleType::Plane: return _vehicles->Create<PlaneUnitController, UnitModel>(type);
    default: return nullptr;
    }
}

void UnitFactory::RemoveUnit(const UnitController& unit)
{
    if (_vehicles) _vehicles->Remove(unit.model().id());
}

const UnitView* UnitSettings::GetUnitCarPrefab() const
{
    return unitPrefab.root ? unitPrefab.root->GetComponent<UnitView>() : nullptr;
}

const PrefabFolderData* UnitSettings::GetUnitPrefabFolder(int districIndex, eVehicleType vehicleType) const
{
    // Steps down from the asked district to the nearest one that has an entry for this vehicle
    // type: with Truck entries for 0 and 2, district 3 tries 3, then returns the folder of 2. The
    // pointer leads into settingsByDistrict, so it holds only while that vector is unchanged.
    for (int index = districIndex; index >= 0; --index)
        for (const DistrictUnitSetting& setting : settingsByDistrict)
            if (setting.districtIndex == index && setting.vehicleType == vehicleType) return &setting.unitPrefabFolder;
    return nullptr;
}

} // namespace scene
