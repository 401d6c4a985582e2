/*
 * Binds the generic registry to chest models; the name passed up only labels the base's log
 * warnings.
 */
#pragma once

#include "coresystems/chests/ChestModel.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Chests refer to nothing.
class ChestWarehouse : public DataWarehouse<coresystems::ChestModel> {
public:
    ChestWarehouse() : DataWarehouse("ChestWarehouse") {}
};

} // namespace server::gamedata
