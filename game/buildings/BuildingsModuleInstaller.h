#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The buildings module.
class BuildingsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IBuildingsSystem>().To<EmptyBuildingsSystem>().AsSingle();
    }
};

} // namespace game
