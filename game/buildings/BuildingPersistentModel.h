/*
 * The saved form of a building, with the JSON name of each field.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace game::buildings {

// One saved building: its states and what waits on it to be collected.
struct BuildingPersistentModel {
    std::string id;
    // These hold eBuildingState values as integers, so renumbering that enum changes what existing
    // saves mean.
    int32_t currentState = 0;
    int32_t previousState = 0;
    int32_t nextState = 0;
    double moneyToCollect = 0;
    double partsToCollect = 0;

    virtual ~BuildingPersistentModel() = default;

    static void JsonFields(platform::json::FieldList<BuildingPersistentModel>& f)
    {
        using B = BuildingPersistentModel;
        // The names are the saved format; a renamed one no longer matches older saves.
        f.Field("id", &B::id);
        f.Field("currentState", &B::currentState);
        f.Field("previousState", &B::previousState);
        f.Field("nextState", &B::nextState);
        f.Field("moneyToCollect", &B::moneyToCollect);
        f.Field("partsToCollect", &B::partsToCollect);
    }
};

} // namespace game::buildings
