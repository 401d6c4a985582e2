/*
 * Binds the timed bonus service and, for the game, its listener, both as singles. The module part
 * also works alone, because TimedBonusService asks for its listener as optional and counts down
 * without one.
 */
#pragma once

#include "meta/timedbonus/TimedBonusEventListener.h"
#include "meta/timedbonus/TimedBonusService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

class TimedBonusModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<ITimedBonusService>().To<TimedBonusService>().AsSingle();
    }
};

class TimedBonusGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<TimedBonusModuleInstaller>();
        container.Bind<ITimedBonusEventListener>().To<TimedBonusEventListener>().AsSingle();
    }
};

} // namespace meta
