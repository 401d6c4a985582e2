#pragma once

#include "game/currencies/ICurrencyCollectView.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace game::currencies {

class ICurrenciesService;

// The collect effect without anything to show: the currency is credited at once and the effect ends.
class CurrencyCollectView : public ICurrencyCollectView, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetCurrenciesService(std::shared_ptr<ICurrenciesService> currenciesService)
    {
        _currenciesService = std::move(currenciesService);
    }

    platform::engine::Task<void> ShowCollect(glm::vec2 uiOriginPoint, const std::string& currencyType, double amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& tag) override;

private:
    std::shared_ptr<ICurrenciesService> _currenciesService;
};

} // namespace game::currencies
