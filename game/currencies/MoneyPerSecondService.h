#pragma once

#include "game/currencies/IMoneyPerSecondService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace ui {
class FireUISystem;
}
namespace game {
class IGlobalsService;
}
namespace game::squares {
class ISquaresSystem;
}

namespace game::currencies {

class ICurrenciesService;

// The city's net income per second: "BASE_INCOME" plus what every unlocked square produces, less the
// share of its unlocked buildings that burn. Only Refresh recomputes it.
class MoneyPerSecondService : public IMoneyPerSecondService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IMoneyPerSecondService>;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    double MoneyPerSecond() const override { return _moneyPerSecond; }
    double TotalMoneyPerSecondGenerated() const override { return _generated; }
    double TotalMoneyPerSecondConsumed() const override { return _consumed; }
    void Refresh() override;
    void OnSecondElapsed() override;

private:
    void Show();

    double _moneyPerSecond = 0;
    double _generated = 0;
    double _consumed = 0;
    std::shared_ptr<ICurrenciesService> _currencies;
    std::shared_ptr<squares::ISquaresSystem> _squaresSystem;
    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<IGlobalsService> _globals;
};

} // namespace game::currencies
