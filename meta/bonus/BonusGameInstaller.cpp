/*
 * Installs the general bonus module, then binds its three ports to this game's classes, one shared
 * instance each: the bonus records, the applicator factory that creates nothing, and the listener
 * that refreshes the income.
 */
#include "meta/bonus/BonusGameInstaller.h"

#include "game/bonus/BonusInstaller.h"
#include "meta/bonus/BonusApplicatorFactory.h"
#include "meta/bonus/BonusEventsListener.h"
#include "meta/bonus/BonusStaticModelsService.h"
#include "platform/di/Container.h"

namespace meta {

void BonusGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<game::bonus::BonusInstaller>();
    container.Bind<game::bonus::IBonusStaticModelsService>().To<BonusStaticModelsService>().AsSingle();
    container.Bind<game::bonus::IBonusApplicatorFactory>().To<BonusApplicatorFactory>().AsSingle();
    container.Bind<game::bonus::IBonusEventsListener>().To<BonusEventsListener>().AsSingle();
}

} // namespace meta
