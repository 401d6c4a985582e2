#pragma once

#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The gameplay moments tutorials listen for.
class GameplayEventsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IGameplayEventsListener>().To<NoGameplayEventsListener>().AsSingle();
    }
};

} // namespace meta
