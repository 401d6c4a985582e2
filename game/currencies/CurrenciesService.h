/*
 * Declares the single access point to the game's currencies: typed getters, a lookup by id, and
 * saving, loading and resetting them together. The object shares ownership of the controllers and
 * persistent services, and its pointers are empty until Inject fills them.
 */
#pragma once

#include "game/currencies/ICurrenciesService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace game {
class IGlobalsService;
}
namespace game::premium {
class IPremiumCurrencyController;
}

namespace game::currencies {

class ICurrenciesCollectService;
class MoneyCurrencyPersistentService;
class PartsCurrencyPersistentService;
class TechCurrencyPersistentService;

class CurrenciesService : public ICurrenciesService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrenciesService>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // After its own injection it has the container inject the three controllers, which are bound as
    // instances and so get their ports only here.
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<MoneyCurrencyController> Money() const override { return moneyController; }
    std::shared_ptr<PartsCurrencyController> Parts() const override { return partsController; }
    std::shared_ptr<TechCurrencyController> Tech() const override { return techController; }
    // Narrows the premium interface to the concrete gems class, so unlike the three getters above
    // it can give null after a complete injection.
    std::shared_ptr<premium::GemsController> Gems() const override;
    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<ICurrencyController> GetCurrencyController(const std::string& id) const override;
    // Not const, because it has the controllers save before it collects the models.
    CurrenciesPersistentModel GeneratePersistentData() override;
    // Replaces all three currencies at once; there is no way here to load only one.
    void LoadPersistentData(const CurrenciesPersistentModel& persistentModel) override;
    void ResetCurrencies() override;

    std::shared_ptr<MoneyCurrencyPersistentService> moneyPersistentService;
    std::shared_ptr<PartsCurrencyPersistentService> partsPersistentService;
    std::shared_ptr<TechCurrencyPersistentService> techPersistentService;
    std::shared_ptr<MoneyCurrencyController> moneyController;
    std::shared_ptr<PartsCurrencyController> partsController;
    std::shared_ptr<TechCurrencyController> techController;
    // Held through the interface because the premium module is optional; empty when that module is
    // not bound.
    std::shared_ptr<premium::IPremiumCurrencyController> gemsController;

private:
    std::shared_ptr<ICurrenciesCollectService> _collectService;
    std::shared_ptr<IGlobalsService> _globals;
};

} // namespace game::currencies
