#pragma once

#include "server/gamedata/Arena.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// An arena's references are always complete.
class ArenasWarehouse : public DataWarehouse<Arena> {
public:
    ArenasWarehouse() : DataWarehouse("ArenasWarehouse") {}
};

} // namespace server::gamedata
