/*
 * Binds the generic registry to buildings and keeps its default resolution, which accepts an
 * entity on the first try.
 */
#pragma once

#include "coresystems/buildings/Building.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Buildings refer to nothing.
class BuildingWarehouse : public DataWarehouse<coresystems::Building> {
public:
    BuildingWarehouse() : DataWarehouse("BuildingWarehouse") {}
};

} // namespace server::gamedata
