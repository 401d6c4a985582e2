/*
 * Installs the managers module, then binds the two interfaces through which the game takes part in
 * it: one supplies the manager records, the other hears of hires. Each gets a single shared
 * instance.
 */
#include "meta/managers/ManagerGameInstaller.h"

#include "game/managers/ManagersModuleInstaller.h"
#include "meta/managers/ManagerServiceEventListener.h"
#include "meta/managers/ManagerStaticModelsService.h"
#include "platform/di/Container.h"

namespace meta {

void ManagerGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<game::managers::ManagersModuleInstaller>();
    container.Bind<game::managers::IManagerStaticModelsService>().To<ManagerStaticModelsService>().AsSingle();
    container.Bind<game::managers::IManagersServiceEventListener>().To<ManagerServiceEventListener>().AsSingle();
}

} // namespace meta
