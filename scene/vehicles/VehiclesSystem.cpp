/*
 * Makes vehicles, ticks them, looks them up and removes them, pairing each kept vehicle with a
 * view borrowed from the pool. _vehicles owns them by id, while _ticking holds bare pointers to
 * the same objects, so the two must change together. CreateVehicle goes from maker to Initialize,
 * Spawn and BindView; Remove unbinds, despawns and disposes. Inject must come first, since
 * creation needs both the container and the pool.
 */
#include "scene/vehicles/VehiclesSystem.h"

#include <algorithm>

#include "kernel/assertions/Debug.h"
#include "platform/engine/GameObject.h"
#include "scene/vehicles/VehicleTypeName.h"
#include "scene/vehicles/VehicleView.h"

namespace scene {

platform::di::NeedList VehiclesSystem::Needs()
{
    return {platform::di::Need::Optional<platform::di::Container>(), platform::di::Need::Optional<IVehiclesPool>()};
}

void VehiclesSystem::Inject(platform::di::Container& container)
{
    _container = container.weak_from_this();
    _pool = container.TryResolve<IVehiclesPool>();
}

void VehiclesSystem::Initialize()
{
    if (_pool) _pool->Initialize();
}

void VehiclesSystem::Dispose()
{
    // The ids are copied first because Remove erases from _vehicles, which would invalidate the
    // iterator of a loop over the map.
    std::vector<int> ids;
    ids.reserve(_vehicles.size());
    for (const auto& [id, vehicle] : _vehicles) ids.push_back(id);
    for (int id : ids) Remove(id);
    // The pool goes last, as the removals above still give views back to it.
    if (_pool) _pool->Dispose();
}

void VehiclesSystem::Tick(float deltaTime)
{
    // Vehicles made during the tick have the highest ids and are ticked in the same pass.
    _inTick = true;
    // Walked by index with the size read anew on each step: a vehicle created during a tick
    // appends here and may reallocate the vector, which would break iterators.
    for (size_t i = 0; i < _ticking.size(); ++i)
        if (VehicleController* vehicle = _ticking[i].vehicle) vehicle->Tick(deltaTime);
    _inTick = false;
    if (_blanked) {
        std::erase_if(_ticking, [](const TickEntry& e) { return e.vehicle == nullptr; });
        _blanked = false;
    }
}

std::shared_ptr<VehicleController> VehiclesSystem::CreateVehicle(eVehicleType type, const Maker& maker)
{
    // The id is spent before anything can fail, so failures leave gaps: if vehicle 2 fails, the
    // next one is 3.
    const int id = ++_lastId;
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (!container) {
        kernel::Debug::LogError("The vehicles system has no container to make vehicle " + std::to_string(id));
        return nullptr;
    }
    std::shared_ptr<VehicleController> vehicle = maker(*container, id, type);
    if (!vehicle) return nullptr;
    vehicle->Initialize();
    VehicleView* view = _pool ? _pool->Spawn(type) : nullptr;
    if (!view) {
        if (!_pool) kernel::Debug::LogError("No pool for vehicle type " + VehicleTypeName(type));
        // A vehicle without a view could never be shown or moved: it is not kept.
        vehicle->Dispose();
        return nullptr;
    }
    _vehicles.emplace(id, vehicle);
    _ticking.push_back(TickEntry{id, vehicle.get()});
    view->gameObject()->SetName(VehicleTypeName(type) + "_" + std::to_string(id));
    vehicle->BindView(view);
    return vehicle;
}

bool VehiclesSystem::Remove(int id)
{
    auto it = _vehicles.find(id);
    if (it == _vehicles.end()) return false;
    // This copy keeps the vehicle alive after the map entry is erased below.
    std::shared_ptr<VehicleController> vehicle = it->second;
    // The view is read before UnbindView, because Despawn still needs it afterwards.
    auto* view = dynamic_cast<VehicleView*>(vehicle->view());
    vehicle->UnbindView();
    if (_pool && view) _pool->Despawn(view);
    vehicle->Dispose();
    _vehicles.erase(id);
    // The binary search relies on _ticking being sorted by id.
    auto entry = std::lower_bound(_ticking.begin(), _ticking.end(), id,
                                  [](const TickEntry& e, int key) { return e.id < key; });
    if (entry != _ticking.end() && entry->id == id) {
        // Erasing during the tick would shift later entries under the running loop: if vehicle 1
        // at index 0 removed itself, vehicle 2 would slide into index 0 and miss its tick.
        if (_inTick) {
            entry->vehicle = nullptr;
            _blanked = true;
        } else {
            _ticking.erase(entry);
        }
    }
    return true;
}

std::shared_ptr<VehicleController> VehiclesSystem::Find(int id) const
{
    auto it = _vehicles.find(id);
    return it == _vehicles.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<VehicleController>> VehiclesSystem::FindAll(const Filter& filter) const
{
    std::vector<std::shared_ptr<VehicleController>> out;
    // An empty filter matches all vehicles.
    for (const auto& [id, vehicle] : _vehicles)
        if (!filter || filter(*vehicle)) out.push_back(vehicle);
    return out;
}

std::shared_ptr<VehicleController> VehiclesSystem::FindFirst(const Filter& filter) const
{
    for (const auto& [id, vehicle] : _vehicles)
        if (!filter || filter(*vehicle)) return vehicle;
    return nullptr;
}

int VehiclesSystem::MovingCount() const
{
    int moving = 0;
    for (const auto& [id, vehicle] : _vehicles)
        if (vehicle->view() && vehicle->view()->IsMoving()) ++moving;
    return moving;
}

} // namespace scene
