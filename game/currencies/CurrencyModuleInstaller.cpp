/*
 * Binds the services the currencies share and creates the three controllers itself. Each
 * controller is bound as a ready instance under both the common interface and its own class, with
 * its currency type as the id. Their persistence ports are not bound here but by
 * CurrencyGameInstaller, which installs this module first.
 */
#include "game/currencies/CurrencyModuleInstaller.h"

#include "game/currencies/CurrenciesCollectService.h"
#include "game/currencies/CurrenciesService.h"
#include "game/currencies/CurrencyModelConversor.h"
#include "game/currencies/CurrencyStatistic.h"
#include "game/currencies/CurrencyType.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"

namespace game::currencies {

void CurrencyModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ICurrenciesService>().To<CurrenciesService>().AsSingle();
    // The statistics system is a constructor argument, so it must be bound by the time the
    // statistic is created.
    container.Bind<ICurrencyStatistic>()
        .To<CurrencyStatistic>()
        .AsSingle()
        .WithConstructor<meta::statistics::Primary::IStatisticsSystem>();
    container.Bind<ICurrenciesCollectService>().To<CurrenciesCollectService>().AsSingle();
    container.Bind<ICurrencyModelConversor<CurrencyModel, CurrencySaveModel>>().To<CurrencyModelConversor>().AsSingle();

    // Instances: the service injects them once its own injection is done.
    auto money = std::make_shared<MoneyCurrencyController>();
    // Money alone has its analytics switched off here; parts and tech keep their default.
    money->SetSendAnalytics(false);
    auto parts = std::make_shared<PartsCurrencyController>();
    auto tech = std::make_shared<TechCurrencyController>();
    // The id tells apart the three bindings of the one interface.
    container.Bind<ICurrencyController, MoneyCurrencyController>().FromInstance(money).WithId(CurrencyType::MONEY_TYPE);
    container.Bind<ICurrencyController, PartsCurrencyController>().FromInstance(parts).WithId(CurrencyType::PARTS_TYPE);
    container.Bind<ICurrencyController, TechCurrencyController>().FromInstance(tech).WithId(CurrencyType::TECH_TYPE);
}

} // namespace game::currencies
