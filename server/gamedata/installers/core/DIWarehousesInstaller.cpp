/*
 * Binds nine working warehouses, each reachable by class and by port. Incremental sales are not
 * among them; DISalesInstaller binds those.
 */
#include "server/gamedata/installers/core/DIWarehousesInstaller.h"

#include "platform/di/Container.h"
#include "server/gamedata/warehouses/ArenasWarehouse.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/gamedata/warehouses/ChestWarehouse.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"
#include "server/gamedata/warehouses/PlayerWarehouse.h"
#include "server/gamedata/warehouses/ProgressWarehouse.h"
#include "server/gamedata/warehouses/StatisticsWarehouse.h"

namespace server::core {

namespace {

// Two bindings per warehouse: the port forwards to the class, and the class holds the single. Code
// asking for IWarehouse<Building> and code asking for BuildingWarehouse therefore see the same
// registered buildings.
template <class Entity, class Warehouse>
void BindWarehouse(platform::di::Container& container)
{
    container.Bind<gamedata::IWarehouse<Entity>>().template ToResolve<Warehouse>();
    // This is the binding that owns the instance, so the lifetime is set here and not on the port.
    container.Bind<Warehouse>().AsSingle().NonLazy();
}

} // namespace

void DIWarehousesInstaller::InstallBindings(platform::di::Container& container)
{
    using namespace server::gamedata;
    BindWarehouse<coresystems::Building, BuildingWarehouse>(container);
    BindWarehouse<coresystems::Character, CharacterWarehouse>(container);
    BindWarehouse<coresystems::Inventory, InventoryWarehouse>(container);
    BindWarehouse<coresystems::Item, ItemWarehouse>(container);
    BindWarehouse<coresystems::Player, PlayerWarehouse>(container);
    BindWarehouse<Progress, ProgressWarehouse>(container);
    // Arenas, statistics and chests go beyond the six kinds that the base layer's installer
    // covers.
    BindWarehouse<Arena, ArenasWarehouse>(container);
    BindWarehouse<coresystems::Statistic, StatisticsWarehouse>(container);
    BindWarehouse<coresystems::ChestModel, ChestWarehouse>(container);
}

} // namespace server::core
