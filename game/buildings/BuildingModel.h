/*
 * Plain data for one building: its identity, its district and the three states that describe a
 * change in progress.
 */
#pragma once

#include "game/buildings/eBuildingState.h"
#include "platform/di/PlaceholderFactory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game::buildings {

// One building of the loaded city.
struct BuildingModel {
    std::string id;
    int32_t districtNumber = 0;
    // BuildingController writes these three together; while currentState is TRANSITIONING, the
    // other two tell where the building came from and is heading.
    eBuildingState currentState = eBuildingState::UNKNOWN;
    eBuildingState previousState = eBuildingState::UNKNOWN;
    eBuildingState nextState = eBuildingState::UNKNOWN;

    BuildingModel() = default;
    BuildingModel(std::string buildingId, int32_t district) : id(std::move(buildingId)), districtNumber(district) {}
    virtual ~BuildingModel() = default;
};

// A building disasters strike.
struct SpecialBuildingModel : BuildingModel {
    using BuildingModel::BuildingModel;
};

} // namespace game::buildings
