#pragma once

#include "game/stations/FireStationSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game::stations {

// The fire stations module: the registry, its persistence and the station's sub-controller factories.
class FireStationModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInterfacesTo<FireStationSystem>().AsSingle();
        container.Bind<FireStationPersistenceService>().AsSingle();
        container.BindFactory<FireStationDepositSubController::Factory>();
        container.BindFactory<FireStationUnitsSubController::Factory>();
    }
};

} // namespace game::stations
