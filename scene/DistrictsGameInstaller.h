#pragma once

#include "game/districts/DistrictsModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/listeners/CityEventsListeners.h"

namespace scene {

// Installs the districts module and binds the game's districts listener and the unlock marker service
// (which shows nothing until the unlock marker and its pool exist).
class DistrictsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::districts::DistrictsModuleInstaller>();
        container.BindInterfacesTo<DistrictsEventsListener>().AsSingle();
        container.Bind<game::districts::IDistrictsUnlockViewService>()
            .To<game::districts::DistrictsUnlockViewService>()
            .AsSingle();
    }
};

} // namespace scene
