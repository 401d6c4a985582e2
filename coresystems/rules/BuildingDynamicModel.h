/*
 * Holds the changing state of one placed building and registers each member as a JSON field under
 * the member's own name. The controller's rules change these values in place, and their time
 * fields are compared with its clock in seconds.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace ornavik::buildings {

// One building instance. While a construction runs the level stays the old one; level + 1 is being built.
struct BuildingDynamicModel {
    std::string id;
    std::string templateId;
    // -1 while the creation itself is being built, so that level + 1 gives entry 0 of the
    // template's lists.
    int32_t level = 0;
    int32_t storedResources = 0;
    int32_t lastProductionTime = 0;
    int32_t startBuildTime = 0;
    int32_t bIsBuilding = 0;
    // The boost update compares this with exactly 1.
    int32_t bIsBoosted = 0;
    int32_t boostStartTime = 0;
    int32_t position = 0;

    static void JsonFields(platform::json::FieldList<BuildingDynamicModel>& f)
    {
        f.Field("id", &BuildingDynamicModel::id);
        f.Field("templateId", &BuildingDynamicModel::templateId);
        f.Field("level", &BuildingDynamicModel::level);
        f.Field("storedResources", &BuildingDynamicModel::storedResources);
        f.Field("lastProductionTime", &BuildingDynamicModel::lastProductionTime);
        f.Field("startBuildTime", &BuildingDynamicModel::startBuildTime);
        f.Field("bIsBuilding", &BuildingDynamicModel::bIsBuilding);
        f.Field("bIsBoosted", &BuildingDynamicModel::bIsBoosted);
        f.Field("boostStartTime", &BuildingDynamicModel::boostStartTime);
        f.Field("position", &BuildingDynamicModel::position);
    }
};

} // namespace ornavik::buildings
