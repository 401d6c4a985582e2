/*
 * Holds a station's state in two forms: the live model with its captain flag and balance record,
 * and the record written to the save. Prices come from the shared static model and are not saved.
 * The saved form carries just the captain flag and the water snapshot on top of the inherited
 * building fields.
 */
#pragma once

#include "game/buildings/BuildingModel.h"
#include "game/buildings/BuildingPersistentModel.h"
#include "game/resources/ResourceContainerModel.h"
#include "game/resources/ResourceContainerPersistentData.h"
#include "game/stations/FireStationStaticModel.h"

#include <memory>

namespace game::stations {

struct FireStationModel : buildings::BuildingModel {
    using BuildingModel::BuildingModel;

    std::shared_ptr<FireStationStaticModel> staticModel;

    bool HasCaptain() const { return _hasCaptain; }
    // A model without a balance record reports a price of 0 instead of failing, so 0 does not
    // prove that the captain is free.
    double CaptainPrice() const { return staticModel ? staticModel->captainCost : 0.0; }
    // The only writer of the flag, and it goes one way: repeating the call changes nothing.
    void UnlockCaptain() { _hasCaptain = true; }

private:
    bool _hasCaptain = false;
};

// The station's deposit as saved (a water container's snapshot).
struct StationWaterRecord : resources::ResourceContainerPersistentData<resources::ResourceContainerModel> {
    StationWaterRecord() { resourceType = 2; }
    // Not explicit, so a container's snapshot converts to a record directly. It keeps the
    // snapshot's own resourceType; the 2 is set only by the default constructor.
    StationWaterRecord(const resources::ResourceContainerPersistentData<resources::ResourceContainerModel>& data)
        : resources::ResourceContainerPersistentData<resources::ResourceContainerModel>(data)
    {
    }
    static void JsonFields(platform::json::FieldList<StationWaterRecord>& f)
    {
        f.Base<resources::ResourceContainerPersistentData<resources::ResourceContainerModel>>();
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
