/*
 * Binds the generic registry to statistics; a registered one leaves the pending queue at the first
 * resolution pass.
 */
#pragma once

#include "coresystems/statistics/Statistic.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Statistics refer to nothing.
class StatisticsWarehouse : public DataWarehouse<coresystems::Statistic> {
public:
    StatisticsWarehouse() : DataWarehouse("StatisticsWarehouse") {}
};

} // namespace server::gamedata
