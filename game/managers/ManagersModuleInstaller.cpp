/*
 * Binds one shared ManagersService, reachable as itself and through the types listed in its
 * Interfaces.
 */
#include "game/managers/ManagersModuleInstaller.h"

#include "game/managers/ManagersService.h"
#include "platform/di/Container.h"

namespace game::managers {

void ManagersModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<ManagersService>().AsSingle();
}

} // namespace game::managers
