/*
 * Binds the vehicle services into a container. The game installer runs the module installer for
 * the system and the factories, then adds the settings and the pool, which resolves those settings
 * when it is injected.
 */
#pragma once

#include <memory>

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/vehicles/VehicleTrafficSubController.h"
#include "scene/vehicles/VehiclesPool.h"
#include "scene/vehicles/VehiclesSystem.h"

namespace scene {

class VehiclesModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IVehiclesSystem>().To<VehiclesSystem>().AsSingle();
        container.BindFactory<VehicleController::Factory>();
        container.BindFactory<VehicleNavigationSubController::Factory>();
        // Aircraft get their own (behaviourally equal) traffic sub-controller.
        container.BindFactory<VehicleTrafficSubController::Factory>().ProducedBy(
            [](platform::di::Container& c, VehicleController* vehicle) -> std::shared_ptr<VehicleTrafficSubController> {
                // The type is read while the sub-controller is being made, so the vehicle must
                // already have its model. Only Helicopter takes this branch; a plane or a null
                // vehicle gets the ordinary one below.
                if (vehicle && vehicle->model().type() == eVehicleType::Helicopter)
                    return c.Instantiate<HelicopterTrafficSubController>(vehicle);
                return c.Instantiate<VehicleTrafficSubController>(vehicle);
            });
    }
};

// Placed on the game scene's context object with the template of each vehicle type.
class VehiclesGameInstaller : public platform::di::MonoInstaller {
public:
    VehiclesSettings settings;

    static void JsonFields(platform::json::FieldList<VehiclesGameInstaller>& f)
    {
        f.Field("settings", &VehiclesGameInstaller::settings);
    }
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<VehiclesModuleInstaller>();
        // The container receives its own copy, so later changes to this component's `settings` do
        // not reach the pool. The cast makes the instance match the interface it is bound as.
        container.Bind<IVehiclesSettings>().FromInstance(
            std::static_pointer_cast<IVehiclesSettings>(std::make_shared<VehiclesSettings>(settings)));
        container.Bind<IVehiclesPool>().To<VehiclesPool>().AsSingle();
    }
};

} // namespace scene
