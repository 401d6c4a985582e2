/*
 * Binds the generic registry to sales through their interface, so different kinds of sale can
 * share one warehouse.
 */
#pragma once

#include "server/gamedata/IIncrementalSale.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Sales refer to nothing.
class IncrementalSalesWarehouse : public DataWarehouse<IIncrementalSale> {
public:
    IncrementalSalesWarehouse() : DataWarehouse("IncrementalSalesWarehouse") {}
};

} // namespace server::gamedata
