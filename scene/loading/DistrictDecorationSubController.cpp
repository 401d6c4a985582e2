/*
 * Tops up one district's cars and passers-by to the counts its data provider gives for the number
 * of unlocked buildings. Refresh works out the shortfall and calls AddVehicle and AddPerson, which
 * create a controller, give it a look, start its graph and file it by id. The two maps are the
 * record of what this district has added, and removal goes through them before it reaches the
 * vehicles or people system. A person's view is borrowed from the people pool and handed back on
 * removal.
 */
#include "scene/loading/DistrictDecorationSubController.h"

#include "game/dangers/DangerPorts.h"
#include "game/buildings/IBuildingController.h"
#include "game/districts/DistrictController.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Random.h"
#include "scene/loading/DecorationPerson.h"
#include "scene/loading/DecorationVehicle.h"
#include "scene/loading/IDecorationSettings.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/vehicles/IVehiclesSystem.h"
#include "scene/vehicles/VehicleTrafficSubController.h"

#include <iterator>

namespace scene {

using platform::di::Need;

platform::di::NeedList DistrictDecorationSubController::Needs()
{
    // Every need is optional, so each pointer may be null after Inject and is tested before use.
    return {Need::Optional<IPeopleSystem>(), Need::Optional<IDecorationPeoplePool>(), Need::Optional<IVehiclesSystem>(),
            Need::Optional<IDecorationSettings>(), Need::Optional<game::IDangerDataProvider>()};
}

void DistrictDecorationSubController::Inject(platform::di::Container& container)
{
    _peopleSystem = container.TryResolve<IPeopleSystem>();
    _peoplePool = container.TryResolve<IDecorationPeoplePool>();
    _vehiclesSystem = container.TryResolve<IVehiclesSystem>();
    _settings = container.TryResolve<IDecorationSettings>();
    _dataProvider = container.TryResolve<game::IDangerDataProvider>();
}

void DistrictDecorationSubController::Refresh()
{
    if (!_dataProvider) return;
    // Built or burning buildings only: right after a scene loads every building is still on its way to
    // its first state, and a district that counted those would start with its table's top row of cars.
    int32_t unlocked = 0;
    if (auto* buildings = district->Buildings())
        for (const auto& building : buildings->Buildings()) unlocked += building->IsUnlocked() ? 1 : 0;
    // The loop starts at the number already there: with 3 cars filed and 5 asked for, i runs over
    // 3 and 4 and two are added. With 7 filed it does not run at all.
    const int32_t cars = _dataProvider->GetDecoCars(district->Number(), unlocked);
    // The first failure ends the loop, so a district without car looks logs one error per refresh
    // and not one for each missing car.
    for (int32_t i = static_cast<int32_t>(vehiclesInScene.size()); i < cars; ++i)
        if (!AddVehicle()) break;
    // People are counted apart from cars, so a failure to add a car does not keep passers-by from
    // being added.
    const int32_t people = _dataProvider->GetDecoPeople(district->Number(), unlocked);
    for (int32_t i = static_cast<int32_t>(peopleInScene.size()); i < people; ++i)
        if (!AddPerson()) break;
}

// Returns null when no car could be made. The looks are checked before Create, so that failure
// leaves no vehicle behind in the system.
std::shared_ptr<DecorationVehicleController> DistrictDecorationSubController::AddVehicle()
{
    if (!_vehiclesSystem) return nullptr;
    const int index = district->Index();
    // A district without looks would get cars that show nothing: none are made.
    const std::vector<PrefabFolderData> folders =
        _settings ? _settings->GetDecorationCarPrefabFolders(index) : std::vector<PrefabFolderData>{};
    if (folders.empty()) {
        kernel::Debug::LogError("#Decoration# district " + std::to_string(district->Number()) + " has no car looks");
        return nullptr;
    }
    auto vehicle =
        _vehiclesSystem->Create<DecorationVehicleController, DecorationVehicleModel>(eVehicleType::DecorationCar);
    if (!vehicle) return nullptr;
    // The draw is used as an index, so it relies on Range leaving out its upper bound: with 3
    // folders it must give 0, 1 or 2. The empty case has already returned above.
    const PrefabFolderData& folder =
        folders[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(folders.size())))];
    // Set before the traffic, view and graph steps, so that whatever reads the model during them
    // finds the right district.
    vehicle->model().districtIndex = index;
    if (vehicle->Traffic) vehicle->Traffic->FileCarArea();
    if (IVehicleView* view = vehicle->view()) {
        view->SetVisualsFolder(folder);
        view->LoadRandomVisual();
    }
    if (kernel::IFsm* fsm = vehicle->Fsm()) {
        // The index goes in before the event, so that a graph which reads it on INITIALIZED does
        // not see an older value.
        fsm->SetInt("DistrictIndex", index);
        fsm->SendEvent("INITIALIZED");
    }
    vehiclesInScene.insert_or_assign(vehicle->model().id(), vehicle);
    return vehicle;
}

void DistrictDecorationSubController::RemoveVehicle(int id)
{
    // An id this district did not file is ignored, which keeps it from removing another owner's
    // vehicle. The entry is erased before the system is called, so a nested call with the same id
    // ends here.
    if (!vehiclesInScene.contains(id)) return;
    vehiclesInScene.erase(id);
    if (_vehiclesSystem) _vehiclesSystem->Remove(id);
}

void DistrictDecorationSubController::RemoveVehicle()
{
    if (vehiclesInScene.empty()) return;
    const int at = platform::engine::Random::Shared().Range(0, static_cast<int>(vehiclesInScene.size()));
    // The map has no random access by position, so the iterator walks there: with 4 cars, at is 0
    // to 3. The id is passed by value and thus outlives the entry it was read from.
    RemoveVehicle(std::next(vehiclesInScene.begin(), at)->first);
}

std::shared_ptr<DecorationVehicleController> DistrictDecorationSubController::FindVehicle(int id) const
{
    auto it = vehiclesInScene.find(id);
    return it == vehiclesInScene.end() ? nullptr : it->second;
}

// Like AddVehicle, but the view comes from the pool and not with the controller, which adds a
// failure after Create that has to be undone.
std::shared_ptr<DecorationPersonController> DistrictDecorationSubController::AddPerson()
{
    if (!_peopleSystem || !_peoplePool) return nullptr;
    const int index = district->Index();
    // As with cars: a passer-by without a look would walk unseen.
    const std::vector<PrefabFolderData> folders =
        _settings ? _settings->GetDecorationPeoplePrefabFolders(index) : std::vector<PrefabFolderData>{};
    if (folders.empty()) {
        kernel::Debug::LogError("#Decoration# district " + std::to_string(district->Number()) + " has no people looks");
        return nullptr;
    }
    auto person = _peopleSystem->Create<DecorationPersonController, DecorationPersonModel>();
    if (!person) return nullptr;
    IDecorationPersonView* pooled = _peoplePool->Spawn();
    auto* view = dynamic_cast<DecorationPersonView*>(pooled);
    // An empty pool result and a view of another class both end up null here. The person just
    // created is removed again, so that none without a view stays in the people system.
    if (!view) {
        kernel::Debug::LogError("#Decoration# the decoration people pool has no view for district " +
                                std::to_string(district->Number()));
        _peopleSystem->Remove(person->model->id());
        return nullptr;
    }
    const PrefabFolderData& folder =
        folders[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(folders.size())))];
    person->model->districtIndex = index;
    person->BindView(view);
    view->SetVisualsFolder(folder);
    view->RandomizeVisual();
    if (kernel::IFsm* fsm = view->Fsm()) {
        fsm->SetInt("DistrictIndex", index);
        fsm->SendEvent("INITIALIZED");
    }
    peopleInScene.insert_or_assign(person->model->id(), person);
    return person;
}

void DistrictDecorationSubController::RemovePerson(int id)
{
    auto it = peopleInScene.find(id);
    if (it == peopleInScene.end()) return;
    // A copy of the pointer, not a reference: the map entry is erased below, and the controller
    // must live on for the unbinding.
    const std::shared_ptr<DecorationPersonController> person = it->second;
    // The view is taken before the people system unbinds it, so that it goes back to the pool.
    auto* view = dynamic_cast<IDecorationPersonView*>(person->View());
    peopleInScene.erase(id);
    // When the people system did not remove the id, it is unbound here, so that the view does not
    // return to the pool still tied to this person.
    if (_peopleSystem && !_peopleSystem->Remove(id)) person->UnbindView();
    if (_peoplePool && view) _peoplePool->Despawn(view);
}

void DistrictDecorationSubController::RemovePerson()
{
    if (peopleInScene.empty()) return;
    const int at = platform::engine::Random::Shared().Range(0, static_cast<int>(peopleInScene.size()));
    RemovePerson(std::next(peopleInScene.begin(), at)->first);
}

std::shared_ptr<DecorationPersonController> DistrictDecorationSubController::FindPerson(int id) const
{
    auto it = peopleInScene.find(id);
    return it == peopleInScene.end() ? nullptr : it->second;
}

void DistrictDecorationSubController::RemoveAll()
{
    // The count is taken before the loop because each removal shrinks the map. Compared with the
    // live size, 4 cars would stop at i = 2 with two still left.
    const size_t cars = vehiclesInScene.size();
    for (size_t i = 0; i < cars; ++i) RemoveVehicle();
    const size_t people = peopleInScene.size();
    for (size_t i = 0; i < people; ++i) RemovePerson();
}

} // namespace scene
