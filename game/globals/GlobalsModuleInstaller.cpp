/*
 * Binds IGlobalsService to one shared GlobalsService, so consumers can depend on the interface
 * alone.
 */
#include "game/globals/GlobalsModuleInstaller.h"

#include "game/globals/GlobalsService.h"
#include "platform/di/Container.h"

namespace game {

void GlobalsModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IGlobalsService>().To<GlobalsService>().AsSingle();
}

} // namespace game
