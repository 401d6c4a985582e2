/*
 * Ties the money, parts and tech controllers to the persistent services that hold their save
 * models. Saving goes from the controllers through those services into one combined model, and
 * loading takes the opposite way. Gems are only handed out: they take no part in the lookup by id,
 * in saving or in the reset. Inject has to run before initialising, saving, loading or resetting,
 * which use its pointers unchecked.
 */
#include "game/currencies/CurrenciesService.h"

#include "game/currencies/CurrencyType.h"
#include "game/currencies/ICurrenciesCollectService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/MoneyCurrencyPersistentService.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/PartsCurrencyPersistentService.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/currencies/TechCurrencyPersistentService.h"
#include "game/globals/GlobalKeys.h"
#include "game/globals/IGlobalsService.h"
#include "game/premium/GemsController.h"
#include "game/premium/IPremiumCurrencyController.h"
#include "platform/di/Container.h"

namespace game::currencies {

platform::di::NeedList CurrenciesService::Needs()
{
    using platform::di::Need;
    return {Need::Of<MoneyCurrencyPersistentService>(),
            Need::Of<PartsCurrencyPersistentService>(),
            Need::Of<TechCurrencyPersistentService>(),
            Need::Of<MoneyCurrencyController>(CurrencyType::MONEY_TYPE),
            Need::Of<PartsCurrencyController>(CurrencyType::PARTS_TYPE),
            Need::Of<TechCurrencyController>(CurrencyType::TECH_TYPE),
            // Compositions without the premium module (the currency tests) leave it out.
            Need::Optional<premium::IPremiumCurrencyController>(),
            Need::Of<ICurrenciesCollectService>(),
            Need::Of<IGlobalsService>()};
}

void CurrenciesService::Inject(platform::di::Container& container)
{
    moneyPersistentService = container.Resolve<MoneyCurrencyPersistentService>();
    partsPersistentService = container.Resolve<PartsCurrencyPersistentService>();
    techPersistentService = container.Resolve<TechCurrencyPersistentService>();
    moneyController = container.Resolve<MoneyCurrencyController>(CurrencyType::MONEY_TYPE);
    partsController = container.Resolve<PartsCurrencyController>(CurrencyType::PARTS_TYPE);
    techController = container.Resolve<TechCurrencyController>(CurrencyType::TECH_TYPE);
    // Stays null where no premium controller is bound, in line with the optional need above.
    gemsController = container.TryResolve<premium::IPremiumCurrencyController>();
    _collectService = container.Resolve<ICurrenciesCollectService>();
    _globals = container.Resolve<IGlobalsService>();

    container.Inject(*moneyController);
    container.Inject(*partsController);
    container.Inject(*techController);
}

std::shared_ptr<premium::GemsController> CurrenciesService::Gems() const
{
    // Gives null both when there is no premium controller and when the bound one is of another
    // class, so callers have to check the result.
    return std::dynamic_pointer_cast<premium::GemsController>(gemsController);
}

void CurrenciesService::Initialize() { _collectService->Initialize(); }

void CurrenciesService::Dispose() { _collectService->Dispose(); }

std::shared_ptr<ICurrencyController> CurrenciesService::GetCurrencyController(const std::string& id) const
{
    if (id == CurrencyType::MONEY_TYPE) return moneyController;
    if (id == CurrencyType::PARTS_TYPE) return partsController;
    if (id == CurrencyType::TECH_TYPE) return techController;
    // An id other than the three above, that of gems included, ends here, so callers must be ready
    // for null.
    return nullptr;
}

CurrenciesPersistentModel CurrenciesService::GeneratePersistentData()
{
    // The controllers save first because the models copied below are read from the persistent
    // services, not from the controllers; without this step the result could carry older amounts.
    moneyController->Save();
    partsController->Save();
    techController->Save();
    CurrenciesPersistentModel model;
    model.money = moneyPersistentService->saveModel;
    model.parts = partsPersistentService->saveModel;
    model.tech = techPersistentService->saveModel;
    return model;
}

void CurrenciesService::LoadPersistentData(const CurrenciesPersistentModel& persistentModel)
{
    // For each currency the record goes into the persistent service before its controller loads;
    // in the opposite order the controller would load before the new record was in place.
    moneyPersistentService->Save(persistentModel.money);
    moneyController->Load();
    partsPersistentService->Save(persistentModel.parts);
    partsController->Load();
    techPersistentService->Save(persistentModel.tech);
    techController->Load();
}

void CurrenciesService::ResetCurrencies()
{
    // Parts and money are emptied by spending the whole balance, so the reset takes the same path
    // as other spending. Tech is left as it is.
    partsController->SpendAmount(partsController->GetAmount(), "RESET", "RESET_PRESTIGE", "");
    moneyController->SpendAmount(moneyController->GetAmount(), "RESET", "RESET_PRESTIGE", "");
    // The starting money is granted after the old balance is spent: with 250 held and 100 to start
    // with, 250 goes and 100 comes, leaving 100 and not 350.
    moneyController->AddAmount(_globals->GetFloat(std::string(GlobalKeys::InitialMoney)), "INITIAL", "INITIAL", "");
}

} // namespace game::currencies
