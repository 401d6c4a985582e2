#pragma once

#include "game/currencies/ICurrencyStatistic.h"
#include "platform/di/TypeInfo.h"

namespace game::currencies::core {

// A statistic port for compositions without statistics: every call is logged as an error and changes nothing.
class CurrencyStatisticNull : public ICurrencyStatistic {
public:
    using Interfaces = platform::di::TypeList<ICurrencyStatistic>;

    void SetCurrentAmount(double amount, const std::string& currencyType) override;
    void SetMaxReachedAmount(double amount, const std::string& currencyType) override;
    void AddToAccumulatedAmount(double amount, const std::string& currencyType) override;
};

} // namespace game::currencies::core
