#pragma once

#include "game/currencies/CurrencyController.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace game::currencies::core {

// Makes the single currency of the core composition by hand, with the ports the container gave it.
class CurrencyCoreAdapter : public platform::di::IInjectable {
public:
    using Controller = CurrencyController<CurrencyModel, CurrencySaveModel>;
    static constexpr const char* CURRENCY_ID = "Currency";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Not loaded yet: the caller calls Load.
    std::shared_ptr<Controller> CreateCurrencyController() const;

private:
    std::shared_ptr<ICurrencyEventListener> _currencyEventListener;
    std::shared_ptr<ICurrencyStatistic> _currencyStatistic;
    std::shared_ptr<ICurrencyModelConversor<CurrencyModel, CurrencySaveModel>> _modelConversor;
    std::shared_ptr<ICurrencyPersistenceService<CurrencySaveModel>> _persistenceService;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
};

} // namespace game::currencies::core
