#pragma once

#include "meta/tutorials/DefaultTutorialEventsListener.h"
#include "meta/tutorials/DefaultTutorialProgressService.h"
#include "meta/tutorials/TutorialModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta::tutorials {

// The runner with the module's own progress and a listener that hears nothing, for a game without its own.
class DefaultTutorialGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<Secondary::ITutorialProgressService>().To<DefaultTutorialProgressService>().AsSingle();
        container.Bind<Secondary::ITutorialEventsListener>().To<DefaultTutorialEventsListener>().AsSingle();
        TutorialModuleInstaller module;
        container.Install(module);
    }
};

} // namespace meta::tutorials
