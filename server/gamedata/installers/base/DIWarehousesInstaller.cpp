/*
 * Binds six warehouse ports to the working warehouse classes through one small template, so adding
 * a port takes one more line.
 */
#include "server/gamedata/installers/base/DIWarehousesInstaller.h"

#include "platform/di/Container.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"
#include "server/gamedata/warehouses/PlayerWarehouse.h"
#include "server/gamedata/warehouses/ProgressWarehouse.h"

namespace server::core::game::base {

namespace {

// The template keyword is required because the type returned by Bind depends on Entity; without it
// the compiler would not read To as a template.
template <class Entity, class Warehouse>
void BindPort(platform::di::Container& container)
{
    // The port alone is bound, not the concrete class, and without NonLazy, unlike the working
    // warehouses installer.
    container.Bind<gamedata::IWarehouse<Entity>>().template To<Warehouse>().AsSingle();
}

} // namespace

void DIWarehousesInstaller::InstallBindings(platform::di::Container& container)
{
    using namespace server::gamedata;
    BindPort<coresystems::Character, CharacterWarehouse>(container);
    BindPort<coresystems::Building, BuildingWarehouse>(container);
    BindPort<coresystems::Inventory, InventoryWarehouse>(container);
    BindPort<coresystems::Item, ItemWarehouse>(container);
    BindPort<coresystems::Player, PlayerWarehouse>(container);
    BindPort<Progress, ProgressWarehouse>(container);
}

} // namespace server::core::game::base
