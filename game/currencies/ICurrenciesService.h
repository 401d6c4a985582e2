#pragma once

#include "game/currencies/CurrenciesPersistentModel.h"

#include <memory>
#include <string>

namespace game::premium {
class GemsController;
}

namespace game::currencies {

class ICurrencyController;
class MoneyCurrencyController;
class PartsCurrencyController;
class TechCurrencyController;

// Where the game finds its currencies, by kind or by the id balance records carry; it also gathers them
// into the save and performs the currency side of a new game and of a prestige reset.
class ICurrenciesService {
public:
    virtual ~ICurrenciesService() = default;
    virtual std::shared_ptr<MoneyCurrencyController> Money() const = 0;
    virtual std::shared_ptr<PartsCurrencyController> Parts() const = 0;
    virtual std::shared_ptr<TechCurrencyController> Tech() const = 0;
    virtual std::shared_ptr<premium::GemsController> Gems() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // "Money", "Parts" or "Tech", compared exactly; none for any other id.
    virtual std::shared_ptr<ICurrencyController> GetCurrencyController(const std::string& id) const = 0;
    virtual CurrenciesPersistentModel GeneratePersistentData() = 0;
    virtual void LoadPersistentData(const CurrenciesPersistentModel& persistentModel) = 0;
    virtual void ResetCurrencies() = 0;
};

} // namespace game::currencies
