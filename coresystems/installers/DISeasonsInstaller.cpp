/*
 * Binds the season and reward factories, a warehouse for each and the season system that goes with
 * them.
 */
#include "coresystems/installers/DISeasonsInstaller.h"

#include "coresystems/seasons/SeasonSystem.h"
#include "platform/di/Container.h"
#include "server/gamedata/Season.h"
#include "server/gamedata/SeasonReward.h"
#include "server/gamedata/warehouses/SeasonRewardsWarehouse.h"
#include "server/gamedata/warehouses/SeasonsWarehouse.h"

namespace coresystems {

void DISeasonsInstaller::InstallBindings(platform::di::Container& container)
{
    using namespace server::gamedata;
    container.BindFactory<SeasonFactory>();
    container.BindFactory<SeasonRewardFactory>();
    // The port is typed on the ISeason interface, so a user must ask for IWarehouse<ISeason>;
    // asking for IWarehouse<Season> would not match this binding.
    container.Bind<IWarehouse<ISeason>, SeasonsWarehouse>().To<SeasonsWarehouse>().AsSingle();
    container.Bind<IWarehouse<ISeasonReward>, SeasonRewardsWarehouse>().To<SeasonRewardsWarehouse>().AsSingle();
    // Bound under its own type only and, unlike the quest system, with neither NonLazy nor an
    // IInitializable binding.
    container.Bind<SeasonSystem>().AsSingle();
}

} // namespace coresystems
