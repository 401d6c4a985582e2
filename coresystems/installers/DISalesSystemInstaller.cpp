/*
 * Binds a single sales system under its interface and class, and the factory of its refresh call.
 */
#include "coresystems/installers/DISalesSystemInstaller.h"

#include "coresystems/sales/SalesSystem.h"
#include "platform/di/Container.h"
#include "server/calls/InboxQuestCalls.h"

namespace coresystems {

void DISalesSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ISalesSystem, SalesSystem>().To<SalesSystem>().AsSingle();
    // NonLazy, so the creator is there from the container's start and not only once somebody asks
    // for it.
    container.BindFactory<server::CallRefreshSales::Factory>().NonLazy();
}

} // namespace coresystems
