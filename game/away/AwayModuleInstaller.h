/*
 * Binds the away module's own service; the two ports that AwayService needs must be bound by the
 * installing game.
 */
#pragma once

#include "game/away/AwayService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

class AwayModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IAwayService>().To<AwayService>().AsSingle();
    }
};

} // namespace game
