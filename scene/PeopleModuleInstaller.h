#pragma once

#include "scene/EmptyCityServices.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// The passers-by.
class PeopleModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IPeopleSystem>().To<EmptyPeopleSystem>().AsSingle();
    }
};

} // namespace scene
