/*
 * Adds the districts module's bindings and then the scene's classes that show and report
 * districts, all to the container passed in; nothing is resolved here.
 */
#pragma once

#include "game/districts/DistrictsModuleInstaller.h"
#include "game/districts/DistrictsUnlockViewService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/TemplateBinding.h"
#include "scene/districts/DistrictUnlockViewPool.h"
#include "scene/listeners/CityEventsListeners.h"

namespace scene {

// Installs the districts module and binds the game's districts listener, the unlock marker service and
// the marker pool.
class DistrictsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::districts::DistrictsModuleInstaller>();
        container.BindInterfacesTo<DistrictsEventsListener>().AsSingle();
        container.Bind<DistrictUnlockView>().WithId("DistrictUnlockView").FromTemplate<DistrictUnlockView>("DistrictUnlockView");
        // Bound under this one named interface, where the listener above goes through
        // BindInterfacesTo. If the pool gains another interface that callers ask for, it needs a
        // binding of its own.
        container.Bind<game::districts::IDistrictUnlockViewPool>().To<DistrictUnlockViewPool>().AsSingle();
        container.Bind<game::districts::IDistrictsUnlockViewService>()
            .To<game::districts::DistrictsUnlockViewService>()
            .AsSingle();
    }
};

} // namespace scene
