/*
 * Binds InventoryFactory in the container, so that code needing an Inventory can create one
 * through the factory.
 */
#include "coresystems/inventory/DIInventoryServiceInstaller.h"

#include "coresystems/inventory/Inventory.h"
#include "platform/di/Container.h"
#include "platform/di/FactoryBinder.h"

namespace coresystems {

void DIInventoryServiceInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindFactory<InventoryFactory>();
}

} // namespace coresystems
