/*
 * Wires the single-currency composition: the listener, statistic, conversor and persistence ports
 * first, then the adapter that collects them, and last the controller the adapter makes. The other
 * classes ask for interfaces, so an implementation is swapped here alone.
 */
#include "game/currencies/core/CurrencyCoreInstaller.h"

#include "game/currencies/CurrencyModelConversor.h"
#include "game/currencies/CurrencyStatistic.h"
#include "game/currencies/core/CurrencyCoreAdapter.h"
#include "game/currencies/core/CurrencyEventToMessageBus.h"
#include "game/currencies/core/CurrencyPersistenServiceToPreferences.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"

namespace game::currencies::core {

void CurrencyCoreInstaller::InstallBindings(platform::di::Container& container)
{
    using Controller = CurrencyCoreAdapter::Controller;
    container.Bind<ICurrencyEventListener>().To<CurrencyEventToMessageBus>().AsSingle();
    container.Bind<ICurrencyStatistic>()
        .To<CurrencyStatistic>()
        .AsSingle()
        .WithConstructor<meta::statistics::Primary::IStatisticsSystem>();
    container.Bind<ICurrencyModelConversor<CurrencyModel, CurrencySaveModel>>().To<CurrencyModelConversor>().AsSingle();
    container.Bind<ICurrencyPersistenceService<CurrencySaveModel>>()
        .To<CurrencyPersistenServiceToPreferences>()
        .AsSingle();
    // Bound under its own class, because the controller binding below resolves it by that name.
    container.Bind<CurrencyCoreAdapter>().AsSingle();
    // The constructor binding would leave the id open; the adapter makes it as "Currency", already given its ports.
    container.Bind<ICurrencyController>()
        .FromMethod([](platform::di::Container& c) -> std::shared_ptr<Controller> {
            // Nothing here calls Load, so the single controller reaches its first user still
            // unloaded.
            return c.Resolve<CurrencyCoreAdapter>()->CreateCurrencyController();
        })
        .AsSingle();
}

} // namespace game::currencies::core
