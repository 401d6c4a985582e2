#pragma once

#include "meta/tutorials/GameplayEventsListener.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The gameplay moments tutorials listen for, relayed to the tutorial runner.
class GameplayEventsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IGameplayEventsListener>().To<tutorials::GameplayEventsListener>().AsSingle();
    }
};

} // namespace meta
