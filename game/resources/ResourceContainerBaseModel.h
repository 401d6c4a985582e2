#pragma once

#include "game/resources/ResourceContainerModel.h"

#include <cstdint>

namespace game::resources {

// A container of the city: the district of its owner, set before the container is initialised.
class ResourceContainerBaseModel : public ResourceContainerModel {
public:
    using ResourceContainerModel::ResourceContainerModel;
    int32_t DistrictNumber = 0;
    int32_t OwnerDistrict() const override { return DistrictNumber; }
};

// Water: a station's deposit or a vehicle's tank.
class WaterModel : public ResourceContainerBaseModel {
public:
    using ResourceContainerBaseModel::ResourceContainerBaseModel;
};

// A fire: the amount still to put out; the capacity is its size when it started.
class FireModel : public ResourceContainerBaseModel {
public:
    using ResourceContainerBaseModel::ResourceContainerBaseModel;
    int32_t fireId = 0;
    // What the water poured in by units has earned so far.
    double accumulatedMoney = 0.0;
    double* EarnedMoney() override { return &accumulatedMoney; }
};

} // namespace game::resources
