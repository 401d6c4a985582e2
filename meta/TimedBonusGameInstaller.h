#pragma once

#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// Timed bonuses; nothing is ever active.
class TimedBonusGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<ITimedBonusService>().To<NoTimedBonusService>().AsSingle();
    }
};

} // namespace meta
