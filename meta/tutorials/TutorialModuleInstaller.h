#pragma once

#include "meta/tutorials/TutorialsService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta::tutorials {

// The runner itself; its ports are bound by the game.
class TutorialModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<Primary::ITutorialsService>().To<Primary::TutorialsService>().AsSingle();
    }
};

} // namespace meta::tutorials
