#pragma once

#include "game/squares/SquaresModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/TemplateBinding.h"
#include "scene/buildings/BuildingMarkers.h"
#include "scene/listeners/CityEventsListeners.h"

namespace scene {

// Installs the squares module and binds the build marker and upgrade indicator templates, the game's
// square listener and the build marker pool.
class SquaresGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::squares::SquaresModuleInstaller>();
        container.Bind<SquareBuildView>().WithId("SquareBuildView").FromTemplate<SquareBuildView>("SquareBuildView");
        container.Bind<SquareUpgradeIndicator>()
            .WithId("SquareUpgradeIndicator")
            .FromTemplate<SquareUpgradeIndicator>("SquareUpgradeIndicator");
        container.BindInterfacesTo<SquaresEventsGlobalListener>().AsSingle();
        container.BindInterfacesTo<SquareBuildPool>().AsSingle();
    }
};

} // namespace scene
