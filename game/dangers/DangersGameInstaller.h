/*
 * Binds the dangers module into a container: the service and its two systems, the factory for
 * disasters, and the game's implementations of the ports. Apart from the disasters, everything is
 * a single instance, so the systems and listeners share one state.
 */
#pragma once

#include "game/dangers/DangersGameServices.h"
#include "game/dangers/DangersSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The dangers module with the game's tables, reward listener, fire listener and cinematic lock.
class DangersGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IDangersService>().To<DangersService>().AsSingle();
        container.Bind<FiresSystem>().AsSingle();
        container.Bind<DisastersSystem>().AsSingle();
        // Disasters come from a factory because each one is an object of its own.
        container.BindFactory<DisasterController::Factory>();
        container.Bind<IDangerDataProvider>().To<DangerDataProvider>().AsSingle();
        container.Bind<IDangersEventsListenerProxy>().To<DangersEventsListenerProxy>().AsSingle();
        container.Bind<IDisasterCinematicLockService>().To<DisasterCinematicLockService>().AsSingle();
        container.Bind<dangers::IFireEventsListener>().To<FireEventsGlobalListener>().AsSingle();
    }
};

} // namespace game
