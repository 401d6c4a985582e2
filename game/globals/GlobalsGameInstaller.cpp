/*
 * Passes the container on to GlobalsModuleInstaller and adds no binding of its own.
 */
#include "game/globals/GlobalsGameInstaller.h"

#include "game/globals/GlobalsModuleInstaller.h"
#include "platform/di/Container.h"

namespace game {

void GlobalsGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<GlobalsModuleInstaller>();
}

} // namespace game
