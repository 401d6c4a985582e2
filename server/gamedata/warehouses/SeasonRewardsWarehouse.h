#pragma once

#include "server/gamedata/ISeasonReward.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Season rewards refer to nothing.
class SeasonRewardsWarehouse : public DataWarehouse<ISeasonReward> {
public:
    SeasonRewardsWarehouse() : DataWarehouse("SeasonRewardsWarehouse") {}
};

} // namespace server::gamedata
