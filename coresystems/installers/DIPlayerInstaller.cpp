/*
 * Binds the player as a single, so repeated requests to one container give the same object.
 */
#include "coresystems/installers/DIPlayerInstaller.h"

#include "coresystems/characters/Player.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIPlayerInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<Player>().AsSingle();
}

} // namespace coresystems
