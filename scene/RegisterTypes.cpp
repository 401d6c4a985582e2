#include "scene/RegisterTypes.h"
#include "scene/CitySceneInstaller.h"
#include "scene/buildings/BuildingMarkers.h"
#include "scene/buildings/BuildingView.h"
#include "scene/districts/DistrictView.h"
#include "scene/points/PointView.h"
#include "scene/squares/SquareView.h"
#include "platform/engine/TypeRegistry.h"

namespace scene {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<CitySceneInstaller>("CitySceneInstaller");
    registry.RegisterComponent<PointView>("PointView");
    registry.RegisterComponent<BuildingView>("BuildingView");
    registry.RegisterComponent<SpecialBuildingView>("SpecialBuildingView");
    registry.RegisterComponent<FireStationView>("FireStationView");
    registry.RegisterComponent<SquareView>("SquareView");
    registry.RegisterComponent<DistrictView>("DistrictView");
    registry.RegisterComponent<BuildingMoneyView>("BuildingMoneyView");
    registry.RegisterComponent<BuildingPartsView>("BuildingPartsView");
    registry.RegisterComponent<BuildingGlowView>("BuildingGlowView");
    registry.RegisterComponent<SquareBuildView>("SquareBuildView");
    registry.RegisterComponent<SquareUpgradeIndicator>("SquareUpgradeIndicator");
}
}
