/*
 * Binds IFireStationsSystem to EmptyFireStationsSystem as a single instance, so users of the
 * interface in this container share one object.
 */
#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The fire stations module.
class FireStationsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IFireStationsSystem>().To<EmptyFireStationsSystem>().AsSingle();
    }
};

} // namespace game
