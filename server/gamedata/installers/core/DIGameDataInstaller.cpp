/*
 * Binds both game-data models as singles. Listing interface and class in one Bind lets callers ask
 * for either and share the same model.
 */
#include "server/gamedata/installers/core/DIGameDataInstaller.h"

#include "platform/di/Container.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"

namespace server::core {

void DIGameDataInstaller::InstallBindings(platform::di::Container& container)
{
    using namespace server::gamedata;
    container.Bind<IGameStaticModel, GameStaticModel>().To<GameStaticModel>().AsSingle().NonLazy();
    container.Bind<IGameDynamicModel, GameDynamicModel>().To<GameDynamicModel>().AsSingle().NonLazy();
}

} // namespace server::core
