/*
 * Keeps the live units by generator id and runs their life from creation to removal. Create finds
 * the generator, derives the vehicle type, has the factory build the unit and registers it once it
 * is set up. Remove only queues an id; Tick works the queue off through RemoveNow, which Dispose
 * also uses for the units still left. Fire counts of removed units go into a running total, so
 * FiresPutOut does not drop when one of them leaves.
 */
#include "scene/units/UnitSystem.h"

#include "game/generators/FireExtensions.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "scene/units/UnitController.h"
#include "scene/vehicles/IVehicleView.h"

namespace scene {

using kernel::Debug;

platform::di::NeedList UnitSystem::Needs()
{
    // Each may be missing and is then null: without generators or a factory Create returns null,
    // without settings it makes a unit that has no visuals folder.
    return {platform::di::Need::Optional<units::Secondary::IUnitFactory>(),
            platform::di::Need::Optional<units::Secondary::IUnitSettings>(),
            platform::di::Need::Optional<game::generators::IGeneratorsSystem>()};
}

void UnitSystem::Inject(platform::di::Container& container)
{
    _unitFactory = container.TryResolve<units::Secondary::IUnitFactory>();
    _unitSettings = container.TryResolve<units::Secondary::IUnitSettings>();
    _generators = container.TryResolve<game::generators::IGeneratorsSystem>();
}

std::shared_ptr<UnitController> UnitSystem::Create(const std::string& generatorId, int districtIndex)
{
    auto generator = _generators ? _generators->Find(generatorId) : nullptr;
    if (!generator) {
        Debug::LogError("Unable to find generator " + generatorId + " to create unit.");
        return nullptr;
    }
    const auto& model = generator->GeneratorBaseModel();
    const std::string typeText = model && model->generatorStaticModel ? model->generatorStaticModel->type : std::string();
    const eVehicleType vehicleType = game::FireExtensions::ToVehicleType(typeText);
    if (vehicleType == eVehicleType::Undefined) {
        Debug::LogError("Unable to find a suitable vehicle type for generator " + generatorId + " of type " + typeText);
        return nullptr;
    }
    std::shared_ptr<UnitController> unit = _unitFactory ? _unitFactory->CreateUnit(vehicleType) : nullptr;
    if (!unit) return nullptr;
    unit->InitializeUnit(districtIndex, generatorId);
    const PrefabFolderData* folder = _unitSettings ? _unitSettings->GetUnitPrefabFolder(districtIndex, vehicleType) : nullptr;
    if (unit->view()) {
        if (folder) {
            unit->view()->SetVisualsFolder(*folder);
        } else {
            Debug::LogError("No visuals folder for " + typeText + " units of district index " +
                            std::to_string(districtIndex) + " or below.");
            unit->view()->SetVisualsFolder(PrefabFolderData{});
        }
    }
    // The tier must be set before ReserveCrew, which makes room for the crew of that tier. Without
    // a calculator the unit starts at tier 0.
    unit->unitModel().TierLevel = generator->GeneratorCalculator() ? generator->GeneratorCalculator()->GetCurrentTier() : 0;
    if (folder) unit->RefreshVisual();
    if (unit->Speed) unit->Speed->Refresh();
    unit->ReserveCrew();
    // Registered last, so the early returns above leave no entry behind.
    _units.insert_or_assign(generatorId, unit);
    return unit;
}

// The unit can still be found until the next Tick. Queueing an id twice has no further effect, as
// RemoveNow returns when it finds no unit.
void UnitSystem::Remove(const std::string& generatorId) { _unitsToRemoveIds.push_back(generatorId); }

void UnitSystem::RemoveNow(const std::string& generatorId)
{
    auto it = _units.find(generatorId);
    if (it == _units.end()) return;
    // This reference keeps the unit alive to the end of the method, after the map has let go of
    // it.
    std::shared_ptr<UnitController> unit = it->second;
    // Taken before the unit is disposed and dropped, since FiresPutOut can later read only the
    // tanks of units still in the map.
    if (unit->Deposit) _firesPutOutByRemoved += unit->Deposit->FiresPutOut();
    unit->DisposeUnit();
    if (_unitFactory) _unitFactory->RemoveUnit(*unit);
    _units.erase(generatorId);
}

void UnitSystem::Tick(float)
{
    if (_unitsToRemoveIds.empty()) return;
    for (const std::string& id : _unitsToRemoveIds) RemoveNow(id);
    _unitsToRemoveIds.clear();
}

void UnitSystem::Dispose()
{
    // The ids are copied first because RemoveNow erases from _units, which must not happen under a
    // loop over that same map.
    std::vector<std::string> ids;
    ids.reserve(_units.size());
    for (const auto& [id, unit] : _units) ids.push_back(id);
    for (const std::string& id : ids) RemoveNow(id);
    _units.clear();
    _unitsToRemoveIds.clear();
}

std::shared_ptr<UnitController> UnitSystem::FindById(const std::string& generatorId) const
{
    auto it = _units.find(generatorId);
    return it == _units.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<UnitController>> UnitSystem::FindAll(const Predicate& filter) const
{
    // An empty filter matches every unit.
    std::vector<std::shared_ptr<UnitController>> out;
    for (const auto& [id, unit] : _units)
        if (!filter || filter(*unit)) out.push_back(unit);
    return out;
}

std::shared_ptr<UnitController> UnitSystem::FindFirst(const Predicate& filter) const
{
    for (const auto& [id, unit] : _units)
        if (!filter || filter(*unit)) return unit;
    return nullptr;
}

int UnitSystem::OnTheRoadCount() const
{
    int count = 0;
    // A unit that holds a point and also moves counts once; one without a view can still count
    // through its point.
    for (const auto& [id, unit] : _units)
        if (unit->unitModel().Parking() || (unit->view() && unit->view()->IsMoving())) ++count;
    return count;
}

int UnitSystem::FiresPutOut() const
{
    // With 3 fires from removed units and live tanks at 2 and 1, the result is 6.
    int count = _firesPutOutByRemoved;
    for (const auto& [id, unit] : _units)
        if (unit->Deposit) count += unit->Deposit->FiresPutOut();
    return count;
}

} // namespace scene
