/*
 * Binds the prestige service as a single instance, so everyone resolving it shares one level and
 * one progress baseline.
 */
#pragma once

#include "game/prestige/PrestigeService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

class PrestigeModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IPrestigeService>().To<PrestigeService>().AsSingle();
    }
};

} // namespace game
