/*
 * Binds the statistics system together with the listener for counter changes and the service that
 * keeps the counters in the save, each as a singleton behind its interface.
 */
#include "meta/statistics/StatisticsGameInstaller.h"

#include "meta/statistics/StatisticsEventsListener.h"
#include "meta/statistics/StatisticsPersistentDataService.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"

namespace meta::statistics {

void StatisticsGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<Secundary::IStatisticsEventsListener>().To<StatisticsEventsListener>().AsSingle();
    container.Bind<Secundary::IStatisticsPersistentDataService>().To<StatisticsPersistentDataService>().AsSingle();
    container.Bind<Primary::IStatisticsSystem>().To<Primary::StatisticsSystem>().AsSingle();
}

} // namespace meta::statistics
