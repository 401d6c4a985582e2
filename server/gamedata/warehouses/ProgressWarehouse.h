#pragma once

#include "server/gamedata/Progress.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Progress marks refer to nothing.
class ProgressWarehouse : public DataWarehouse<Progress> {
public:
    ProgressWarehouse() : DataWarehouse("ProgressWarehouse") {}
};

} // namespace server::gamedata
