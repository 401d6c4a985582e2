/*
 * Registers inventories by id and takes the item warehouse from the container. Resolution is the
 * base's, so it does not depend on the items.
 */
#pragma once

#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "platform/di/Container.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// Inventories refer to nothing; the item warehouse is held for the inventories' use.
class InventoryWarehouse : public DataWarehouse<coresystems::Inventory>, public platform::di::IInjectable {
public:
    InventoryWarehouse() : DataWarehouse("InventoryWarehouse") {}
    // The need is optional, so itemsWarehouse may stay null and code that uses it must check
    // first.
    static platform::di::NeedList Needs() { return {platform::di::Need::Optional<IWarehouse<coresystems::Item>>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        itemsWarehouse = container.TryResolve<IWarehouse<coresystems::Item>>();
    }

    std::shared_ptr<IWarehouse<coresystems::Item>> itemsWarehouse;
};

} // namespace server::gamedata
