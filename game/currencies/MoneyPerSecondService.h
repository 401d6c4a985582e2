#pragma once

#include "game/currencies/IMoneyPerSecondService.h"
#include "platform/di/TypeInfo.h"

namespace game::currencies {

// Money per second until the city pays an income: none generated, none consumed.
class MoneyPerSecondService : public IMoneyPerSecondService {
public:
    using Interfaces = platform::di::TypeList<IMoneyPerSecondService>;

    double MoneyPerSecond() const override { return 0.0; }
    double TotalMoneyPerSecondGenerated() const override { return 0.0; }
    double TotalMoneyPerSecondConsumed() const override { return 0.0; }
    void Refresh() override {}
    void OnSecondElapsed() override {}
};

} // namespace game::currencies
