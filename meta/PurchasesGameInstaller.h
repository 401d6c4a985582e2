#pragma once

#include "meta/purchases/PurchasesService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The game's purchases with in-game currency, over the run's in-game system. No store is reached in this build.
class PurchasesGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { container.Bind<PurchasesService>().AsSingle(); }
};

} // namespace meta
