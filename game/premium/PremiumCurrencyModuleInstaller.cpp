/*
 * Binds the statistic port and the premium currency controller as single instances; the statistic
 * receives the statistics system through its constructor, while the controller is bound without a
 * constructor list.
 */
#include "game/premium/PremiumCurrencyModuleInstaller.h"

#include "game/premium/GemsController.h"
#include "game/premium/PremiumCurrencyStatistic.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"

namespace game::premium {

void PremiumCurrencyModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IPremiumCurrencyStatistic>()
        .To<PremiumCurrencyStatistic>()
        .AsSingle()
        .WithConstructor<meta::statistics::Primary::IStatisticsSystem>();
    container.Bind<IPremiumCurrencyController>().To<GemsController>().AsSingle();
}

} // namespace game::premium
