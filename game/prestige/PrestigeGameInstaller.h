/*
 * Wires the prestige for the game: it installs the module that binds the prestige service, then
 * binds the five ports around it, each as a single instance. The service resolves the currencies
 * and the listener, and the listener and the reset resolve the service.
 */
#pragma once

#include "game/prestige/PrestigeGameServices.h"
#include "game/prestige/PrestigeModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

class PrestigeGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<PrestigeModuleInstaller>();
        container.Bind<IPrestigeSettings>().To<PrestigeSettings>().AsSingle();
        container.Bind<IPrestigeCurrenciesService>().To<PrestigeCurrenciesService>().AsSingle();
        container.Bind<IPrestigeEventsListener>().To<PrestigeEventsListener>().AsSingle();
        container.Bind<IPrestigeResetService>().To<PrestigeResetService>().AsSingle();
        container.Bind<IPrestigeLevelUpDataService>().To<PrestigeLevelUpDataService>().AsSingle();
    }
};

} // namespace game
