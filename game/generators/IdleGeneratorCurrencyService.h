#pragma once

#include "game/idle/IIdleGeneratorCurrencyService.h"
#include "platform/di/Container.h"

#include <memory>
#include <string>

namespace game::currencies {
class ICurrenciesService;
}

namespace game::generators {

// Generators check and pay their prices through the currency their record names. An unknown currency
// cannot afford anything and spends nothing.
class IdleGeneratorCurrencyService : public idle::IIdleGeneratorCurrencyService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<idle::IIdleGeneratorCurrencyService>;

    static constexpr const char* ITEM_TYPE = "GENERATOR";

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    bool CanAffordCurrencyPrice(const std::string& currencyId, double amount) override;
    void SpendAmount(const std::string& currencyId, double amount, const std::string& generatorId) override;

private:
    std::shared_ptr<currencies::ICurrenciesService> _currencies;
};

} // namespace game::generators
