/*
 * Settings that pair a vehicle type with a view template, and a pool that hands out vehicle views
 * by type. JSON fills the settings through the JsonFields tables. VehiclesSystem drives the pool:
 * it calls Initialize first, then Spawn and Despawn as vehicles come and go, and Dispose once its
 * vehicles have been removed.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "scene/vehicles/IVehiclesPool.h"
#include "scene/vehicles/VehicleView.h"

namespace scene {

struct VehicleSetup {
    eVehicleType type = eVehicleType::Undefined;
    platform::engine::TemplateRef prefab;

    static void JsonFields(platform::json::FieldList<VehicleSetup>& f)
    {
        f.Field("type", &VehicleSetup::type);
        f.Field("prefab", &VehicleSetup::prefab);
    }
};

class VehiclesSettings final : public IVehiclesSettings {
public:
    // Changing this vector can move its elements, so a VehicleSetup pointer taken from it must not
    // be kept across a change.
    std::vector<VehicleSetup> _vehicles;

    static void JsonFields(platform::json::FieldList<VehiclesSettings>& f)
    {
        f.Field("_vehicles", &VehiclesSettings::_vehicles);
    }
    const VehicleSetup* FindSetup(eVehicleType type) const;
    // A template that carries no vehicle view counts as none.
    const VehicleView* GetVehiclePrefab(eVehicleType type) const override;
};

// One pool of views per vehicle type that has a template, each under its "Pool_<type>" object.
class VehiclesPool final : public IVehiclesPool, public platform::di::IInjectable {
public:
    static constexpr int kInitialSize = 10;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    VehicleView* Spawn(eVehicleType type) override;
    void Despawn(VehicleView* view) override;

    platform::engine::Transform* Container(eVehicleType type) const;

private:
    std::shared_ptr<IVehiclesSettings> _settings;
    // A weak pointer does not keep the container alive; it has to be locked and tested before use.
    std::weak_ptr<platform::di::Container> _container;
    // The map is the sole owner of its pools: erasing an entry destroys that pool.
    std::map<eVehicleType, std::unique_ptr<kernel::InternalPool<VehicleView>>> _pools;
    std::map<eVehicleType, platform::engine::Handle<platform::engine::GameObject>> _containers;
};

} // namespace scene
