/*
 * Gathers the ports of a currency controller from the container and hands them to the controllers
 * it makes. Inject has to run before CreateCurrencyController, which passes on whatever the fields
 * hold at that moment.
 */
#include "game/currencies/core/CurrencyCoreAdapter.h"

namespace game::currencies::core {

platform::di::NeedList CurrencyCoreAdapter::Needs()
{
    return {platform::di::Need::Of<ICurrencyEventListener>(), platform::di::Need::Of<ICurrencyStatistic>(),
            platform::di::Need::Of<ICurrencyModelConversor<CurrencyModel, CurrencySaveModel>>(),
            platform::di::Need::Of<ICurrencyPersistenceService<CurrencySaveModel>>(),
            platform::di::Need::Optional<server::analytics::IAnalyticsProvider>()};
}

void CurrencyCoreAdapter::Inject(platform::di::Container& container)
{
    _currencyEventListener = container.Resolve<ICurrencyEventListener>();
    _currencyStatistic = container.Resolve<ICurrencyStatistic>();
    _modelConversor = container.Resolve<ICurrencyModelConversor<CurrencyModel, CurrencySaveModel>>();
    _persistenceService = container.Resolve<ICurrencyPersistenceService<CurrencySaveModel>>();
    // Analytics is the one optional port: this pointer may stay null and goes on to the controller
    // that way.
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
}

std::shared_ptr<CurrencyCoreAdapter::Controller> CurrencyCoreAdapter::CreateCurrencyController() const
{
    // A second call makes a second controller under the same id, sharing these ports with the
    // first.
    auto controller = std::make_shared<Controller>(CURRENCY_ID);
    controller->OnInject(_currencyEventListener, _currencyStatistic, _persistenceService, _modelConversor,
                         _analyticsProvider);
    return controller;
}

} // namespace game::currencies::core
