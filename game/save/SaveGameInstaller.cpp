/*
 * Installs the save core for GamePersistentModel and binds PersistentModelGeneratorService as the
 * single generator behind the interface, so code resolving that interface shares one instance.
 */
#include "game/save/SaveGameInstaller.h"

#include "game/save/GamePersistentModel.h"
#include "game/save/PersistentModelGeneratorService.h"
#include "kernel/save/SaveCoreInstaller.h"
#include "platform/di/Container.h"

namespace game {

void SaveGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<kernel::SaveCoreInstaller<GamePersistentModel>>();
    container.Bind<kernel::IPersistentModelGeneratorService<GamePersistentModel>>()
        .To<PersistentModelGeneratorService>()
        .AsSingle();
}

} // namespace game
