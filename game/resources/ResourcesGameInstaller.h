#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The city's resource containers (none yet).
class ResourcesGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IResourcesSystem>().To<EmptyResourcesSystem>().AsSingle();
    }
};

} // namespace game
