#pragma once

#include "coresystems/items/Item.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Items refer to nothing.
class ItemWarehouse : public DataWarehouse<coresystems::Item> {
public:
    ItemWarehouse() : DataWarehouse("ItemWarehouse") {}
};

} // namespace server::gamedata
