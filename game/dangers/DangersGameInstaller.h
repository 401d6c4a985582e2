#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// Fires and disasters (no danger tables yet).
class DangersGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IDangersService>().To<EmptyDangersService>().AsSingle();
    }
};

} // namespace game
