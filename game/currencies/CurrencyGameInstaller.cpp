/*
 * Adds the game's own bindings to the currencies module. The three controllers ask for the same
 * persistence interface, so each is given its own slot by a condition on the type being injected.
 * The collect pool and its view template are bound here as well, joined by a shared id.
 */
#include "game/currencies/CurrencyGameInstaller.h"

#include "game/currencies/CurrenciesEventsListener.h"
#include "game/currencies/CurrencyCollectPool.h"
#include "game/currencies/CurrencyCollectView.h"
#include "game/currencies/CurrencyModuleInstaller.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/MoneyCurrencyPersistentService.h"
#include "game/currencies/MoneyPerSecondService.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/PartsCurrencyPersistentService.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/currencies/TechCurrencyPersistentService.h"
#include "platform/di/Container.h"
#include "platform/di/TemplateBinding.h"

namespace game::currencies {

namespace {

// The slot is one single instance, answered as its own type (which the service holds) and, only while
// its controller is being injected, as the controllers' persistence port.
template <class Slot, class Controller>
void BindSlot(platform::di::Container& container)
{
    container.Bind<Slot>().AsSingle();
    // Resolving to the slot type reuses the single instance above, so what the controller saves
    // can be read from that same slot. Without the condition, three bindings of one interface
    // would compete for each controller.
    container.Bind<ICurrencyPersistenceService<CurrencySaveModel>>().template ToResolve<Slot>().template WhenInjectedInto<Controller>();
}

} // namespace

void CurrencyGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<CurrencyModuleInstaller>();
    // Fills the listener that the controllers treat as optional.
    container.Bind<ICurrencyEventListener>().To<CurrenciesEventsListener>().AsSingle();
    BindSlot<MoneyCurrencyPersistentService, MoneyCurrencyController>(container);
    BindSlot<PartsCurrencyPersistentService, PartsCurrencyController>(container);
    BindSlot<TechCurrencyPersistentService, TechCurrencyController>(container);
    // The id has to match the one CurrencyCollectPool resolves its template with, so both sides
    // use the same constant.
    container.Bind<CurrencyCollectView>()
        .WithId(CurrencyCollectPool::TEMPLATE)
        .FromTemplate<CurrencyCollectView>(CurrencyCollectPool::TEMPLATE);
    container.Bind<ICurrencyCollectPool>().To<CurrencyCollectPool>().AsSingle();
    container.Bind<IMoneyPerSecondService>().To<MoneyPerSecondService>().AsSingle();
}

} // namespace game::currencies
