#pragma once

#include "meta/purchases/GachaSpinSystem.h"
#include "meta/purchases/InGameSystem.h"
#include "platform/di/Container.h"
#include "platform/di/MonoInstaller.h"

namespace meta {

// The spins of the run: one system for every scene that opens packs.
class DIGachaInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { container.Bind<GachaSpinSystem>().AsSingle(); }
};

// The in-game purchases of the run, reachable by the system and by its interfaces.
class DIInGameSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInterfacesAndSelfTo<InGameSystem>().AsSingle();
    }
};

} // namespace meta
