#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/loading/FogOfWarService.h"

namespace scene {

// The fog over locked districts; the game scene installs it with no bindings of its own.
class FogOfWarModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IFogOfWarService>().To<FogOfWarService>().AsSingle();
    }
};

} // namespace scene
