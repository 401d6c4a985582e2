/*
 * Carries the idle controllers' price checks and payments over to the currencies module. Each call
 * looks the currency up again by id, so no currency controller is kept between calls.
 */
#include "game/generators/IdleGeneratorCurrencyService.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"

namespace game::generators {

platform::di::NeedList IdleGeneratorCurrencyService::Needs()
{
    return {platform::di::Need::Of<currencies::ICurrenciesService>()};
}

void IdleGeneratorCurrencyService::Inject(platform::di::Container& container)
{
    _currencies = container.Resolve<currencies::ICurrenciesService>();
}

bool IdleGeneratorCurrencyService::CanAffordCurrencyPrice(const std::string& currencyId, double amount)
{
    std::shared_ptr<currencies::ICurrencyController> currency =
        _currencies ? _currencies->GetCurrencyController(currencyId) : nullptr;
    // A missing currency ends the check before the amount is looked at, so even a price of 0 is
    // refused.
    return currency && currency->CanAffordCurrencyPrice(amount);
}

void IdleGeneratorCurrencyService::SpendAmount(const std::string& currencyId, double amount,
                                               const std::string& generatorId)
{
    std::shared_ptr<currencies::ICurrencyController> currency =
        _currencies ? _currencies->GetCurrencyController(currencyId) : nullptr;
    // Nothing is returned, so a caller learns of a missing currency only by asking
    // CanAffordCurrencyPrice first.
    if (currency) currency->SpendAmount(amount, ITEM_TYPE, generatorId, "");
}

} // namespace game::generators
