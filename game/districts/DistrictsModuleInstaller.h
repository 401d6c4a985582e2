/*
 * Registers the districts module with the dependency container: one shared registry, one
 * persistence service that works over it, and a factory for each runtime object a district is
 * assembled from. These calls only declare bindings. The registry creates the districts later,
 * when its Initialize runs. It also needs the static model service and the unlock view service,
 * which are not bound here, so the container has to get both from elsewhere.
 */
#pragma once

#include "game/districts/DistrictsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/loading/DistrictTrafficSubController.h"

namespace game::districts {

// The districts module: the registry, its persistence, and the factories of the district, its model
// and its eleven sub-controllers in their creation order.
class DistrictsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        // Exposed through the registry's Interfaces list, so consumers resolve IDistrictsSystem.
        // It has to be single: persistence and the unlock marker must see the same districts that
        // Initialize created.
        container.BindInterfacesTo<DistrictsSystem>().AsSingle();
        container.Bind<DistrictsPersistenceService>().AsSingle();
        container.BindFactory<DistrictModel::Factory>();
        container.BindFactory<DistrictController::Factory>();
        container.BindFactory<scene::DistrictSceneSubController::Factory>();
        container.BindFactory<scene::DistrictTrafficSubController::Factory>();
        container.BindFactory<scene::DistrictDecorationSubController::Factory>();
        container.BindFactory<DistrictFiresSubController::Factory>();
        container.BindFactory<DistrictDisastersSubController::Factory>();
        container.BindFactory<DistrictFireStationSubController::Factory>();
        container.BindFactory<DistrictBuildingsSubController::Factory>();
        container.BindFactory<DistrictProgressSubController::Factory>();
        container.BindFactory<DistrictSpecialBuildingsSubController::Factory>();
        container.BindFactory<DistrictSquaresSubController::Factory>();
        container.BindFactory<DistrictWorkshopSubController::Factory>();
    }
};

} // namespace game::districts
