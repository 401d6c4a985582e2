/*
 * Hands the scene's ranking settings to the container, where RankingController picks them up as an
 * optional dependency.
 */
#include "server/gamedata/installers/ranking/DIRankingInstaller.h"

#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"

namespace server::ranking {

void DIRankingInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<gamedata::RankingSettings>().FromInstance(
        kernel::SettingsOrDefaults(rankingSettings, "DIRankingInstaller.rankingSettings"));
}

} // namespace server::ranking
