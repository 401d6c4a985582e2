#pragma once

#include "game/prestige/IPrestigeService.h"
#include "game/prestige/NoPrestigeService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

class PrestigeGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IPrestigeService>().To<NoPrestigeService>().AsSingle();
    }
};

} // namespace game
