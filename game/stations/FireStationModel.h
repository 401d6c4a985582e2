#pragma once

#include "game/buildings/BuildingModel.h"
#include "game/buildings/BuildingPersistentModel.h"
#include "game/stations/FireStationStaticModel.h"

#include <memory>

namespace game::stations {

struct FireStationModel : buildings::BuildingModel {
    using BuildingModel::BuildingModel;

    std::shared_ptr<FireStationStaticModel> staticModel;

    bool HasCaptain() const { return _hasCaptain; }
    double CaptainPrice() const { return staticModel ? staticModel->captainCost : 0.0; }
    void UnlockCaptain() { _hasCaptain = true; }

private:
    bool _hasCaptain = false;
};

// The station's deposit as saved: what it holds, its capacity and its refill per second.
struct StationWaterRecord {
    int32_t resourceType = 2;
    float capacity = 0.0f;
    float amount = 0.0f;
    float deltaPerSecond = 0.0f;

    static void JsonFields(platform::json::FieldList<StationWaterRecord>& f)
    {
        f.Field("resourceType", &StationWaterRecord::resourceType);
        f.Field("capacity", &StationWaterRecord::capacity);
        f.Field("amount", &StationWaterRecord::amount);
        f.Field("deltaPerSecond", &StationWaterRecord::deltaPerSecond);
    }
};

// One saved station; the inherited building fields stay at their defaults.
struct FireStationPersistentModel : buildings::BuildingPersistentModel {
    bool hasCaptain = false;
    StationWaterRecord waterContainer;

    static void JsonFields(platform::json::FieldList<FireStationPersistentModel>& f)
    {
        f.Base<buildings::BuildingPersistentModel>();
        f.Field("hasCaptain", &FireStationPersistentModel::hasCaptain);
        f.Field("waterContainer", &FireStationPersistentModel::waterContainer);
    }
};

} // namespace game::stations
