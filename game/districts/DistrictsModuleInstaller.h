#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The districts module.
class DistrictsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IDistrictsSystem>().To<EmptyDistrictsSystem>().AsSingle();
    }
};

} // namespace game
