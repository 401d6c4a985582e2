#pragma once

#include "server/gamedata/Quest.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Quests refer to nothing.
class QuestsWarehouse : public DataWarehouse<Quest> {
public:
    QuestsWarehouse() : DataWarehouse("QuestsWarehouse") {}
};

} // namespace server::gamedata
