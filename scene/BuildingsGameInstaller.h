/*
 * Fills the container in one pass without resolving anything: the buildings module's bindings go
 * in first, then the scene's own classes, with each marker view bound from a template next to the
 * pool named after it.
 */
#pragma once

#include "game/buildings/BuildingsModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/TemplateBinding.h"
#include "scene/buildings/BuildingMarkers.h"
#include "scene/listeners/CityEventsListeners.h"

namespace scene {

// Installs the buildings module and binds the game's view provider, listener, marker templates and pools.
class BuildingsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<game::buildings::BuildingsModuleInstaller>();
        container.BindInterfacesTo<BuildingViewProvider>().AsSingle();
        container.BindInterfacesTo<GlobalBuildingEventsListener>().AsSingle();
        // The first string is the id of the binding and the second names the template. They are
        // equal but separate arguments, so renaming one leaves the other as it was.
        container.Bind<BuildingMoneyView>().WithId("BuildingMoneyView").FromTemplate<BuildingMoneyView>("BuildingMoneyView");
        container.BindInterfacesTo<BuildingMoneyPool>().AsSingle();
        container.Bind<BuildingPartsView>().WithId("BuildingPartsView").FromTemplate<BuildingPartsView>("BuildingPartsView");
        container.BindInterfacesTo<BuildingPartsPool>().AsSingle();
        container.Bind<BuildingGlowView>().WithId("BuildingGlowView").FromTemplate<BuildingGlowView>("BuildingGlowView");
        container.BindInterfacesTo<BuildingGlowPool>().AsSingle();
    }
};

} // namespace scene
