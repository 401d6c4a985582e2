/*
 * Binds the ranking controller once and forwards its interface to it, so replies written to the
 * controller are seen by readers of the interface.
 */
#include "server/gamedata/installers/game/DIRankingInstaller.h"

#include "platform/di/Container.h"
#include "server/gamedata/ranking/RankingController.h"

namespace server::game {

void DIRankingInstaller::InstallBindings(platform::di::Container& container)
{
    using namespace server::gamedata;
    container.Bind<IRankingController>().ToResolve<RankingController>();
    container.Bind<RankingController>().AsSingle().NonLazy();
}

} // namespace server::game
