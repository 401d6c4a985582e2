#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The squares module.
class SquaresModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<ISquaresSystem>().To<EmptySquaresSystem>().AsSingle();
    }
};

} // namespace game
