#pragma once

#include "game/buildings/BuildingController.h"
#include "game/buildings/BuildingsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game::buildings {

// The buildings module: the registry, its persistence and the factories of the controllers and their
// sub-controllers. The game binds the views, markers, pools and the listener.
class BuildingsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInterfacesTo<BuildingsSystem>().AsSingle();
        container.Bind<BuildingPersistenceService>().AsSingle();
        container.BindFactory<NormalBuildingController::Factory>();
        container.BindFactory<BuildingMoneySubController::Factory>();
        container.BindFactory<BuildingPartsSubController::Factory>();
        container.BindFactory<BuildingGlowSubController::Factory>();
    }
};

} // namespace game::buildings
