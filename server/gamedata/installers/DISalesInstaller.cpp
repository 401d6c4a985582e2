/*
 * Binds the incremental sales warehouse and the sale factory, both of which TaskInitWarehouses
 * lists as required, so a scene running that task needs these bindings as well.
 */
#include "server/gamedata/installers/DISalesInstaller.h"

#include "platform/di/Container.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"

namespace server::gamedata {

void DISalesInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IWarehouse<IIncrementalSale>, IncrementalSalesWarehouse>().To<IncrementalSalesWarehouse>().AsSingle();
    container.BindFactory<IncrementalSaleFactory>();
}

} // namespace server::gamedata
