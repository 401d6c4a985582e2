#pragma once

#include "game/upgrades/UpgradesSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The workshop upgrades module: the system and the factories of its models and controllers.
class UpgradesModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IUpgradesSystem>().To<UpgradesSystem>().AsSingle();
        container.BindFactory<UpgradeModel::Factory>();
        container.BindFactory<UpgradeController::Factory>();
    }
};

} // namespace game
