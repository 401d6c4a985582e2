/*
 * Keeps one pool of views per vehicle type, each under its own holder object. Initialize builds
 * them from the templates in the settings and must run before Spawn, which otherwise finds no pool
 * and returns null. Spawn writes the type on the view, and Despawn reads it back to choose the
 * pool.
 */
#include "scene/vehicles/VehiclesPool.h"

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "scene/vehicles/VehicleTypeName.h"

namespace scene {

const VehicleSetup* VehiclesSettings::FindSetup(eVehicleType type) const
{
    // The first entry of a type wins; later duplicates are never reached.
    for (const VehicleSetup& setup : _vehicles)
        if (setup.type == type) return &setup;
    return nullptr;
}

// Null when the type has no setup, its setup has no root object, or the root carries no view.
const VehicleView* VehiclesSettings::GetVehiclePrefab(eVehicleType type) const
{
    const VehicleSetup* setup = FindSetup(type);
    if (!setup || !setup->prefab.root) return nullptr;
    return setup->prefab.root->GetComponent<VehicleView>();
}

platform::di::NeedList VehiclesPool::Needs()
{
    return {platform::di::Need::Optional<platform::di::Container>(), platform::di::Need::Optional<IVehiclesSettings>()};
}

void VehiclesPool::Inject(platform::di::Container& container)
{
    _container = container.weak_from_this();
    _settings = container.TryResolve<IVehiclesSettings>();
}

void VehiclesPool::Initialize()
{
    std::shared_ptr<platform::di::Container> container = _container.lock();
    // Without a container or settings no pool is made, and each Spawn then logs an error and
    // returns null.
    if (!container || !_settings) return;
    for (eVehicleType type : {eVehicleType::DecorationCar, eVehicleType::Truck, eVehicleType::Helicopter,
                              eVehicleType::Plane}) {
        const VehicleView* prefab = _settings->GetVehiclePrefab(type);
        // A type without a template gets no pool: its vehicles are refused at Spawn.
        if (!prefab) continue;
        auto* holder = platform::engine::GameObject::Create("Pool_" + VehicleTypeName(type));
        // Kept as a handle, which Dispose and Container test before use, as the scene may destroy
        // the holder first.
        _containers[type] = platform::engine::Handle<platform::engine::GameObject>::From(holder);
        _pools[type] = std::make_unique<kernel::InternalPool<VehicleView>>(prefab, &holder->GetTransform(), kInitialSize,
                                                                           *container);
    }
}

void VehiclesPool::Dispose()
{
    // Pools go before the holders whose transforms they were given. Clearing the maps afterwards
    // lets Initialize fill them anew.
    for (auto& [type, pool] : _pools) pool->Dispose();
    for (auto& [type, holder] : _containers)
        if (platform::engine::GameObject* object = holder.get()) platform::engine::Destroy(object);
    _pools.clear();
    _containers.clear();
}

VehicleView* VehiclesPool::Spawn(eVehicleType type)
{
    auto it = _pools.find(type);
    if (it == _pools.end()) {
        kernel::Debug::LogError("No pool for vehicle type " + VehicleTypeName(type));
        return nullptr;
    }
    VehicleView* view = it->second->Spawn();
    // Despawn relies on this value, so changing a view's type while it is out would send it to
    // another pool.
    if (view) view->SetVehicleType(type);
    return view;
}

void VehiclesPool::Despawn(VehicleView* view)
{
    if (!view) return;
    auto it = _pools.find(view->VehicleType());
    if (it == _pools.end()) {
        kernel::Debug::LogError("No pool for vehicle type " + VehicleTypeName(view->VehicleType()));
        return;
    }
    it->second->Despawn(view);
}

platform::engine::Transform* VehiclesPool::Container(eVehicleType type) const
{
    auto it = _containers.find(type);
    // Null both for a type without a pool and for a holder that is already gone.
    return it == _containers.end() || !it->second.get() ? nullptr : &it->second.get()->GetTransform();
}

} // namespace scene
