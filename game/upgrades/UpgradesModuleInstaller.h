#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The workshop upgrades module.
class UpgradesModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IUpgradesSystem>().To<EmptyUpgradesSystem>().AsSingle();
    }
};

} // namespace game
