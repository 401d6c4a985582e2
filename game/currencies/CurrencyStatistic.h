#pragma once

#include "game/currencies/ICurrencyStatistic.h"
#include "platform/di/TypeInfo.h"

#include <memory>
#include <string>

namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace game::currencies {

// Keeps the current, highest and accumulated amount of each currency as double statistics.
class CurrencyStatistic : public ICurrencyStatistic {
public:
    using Interfaces = platform::di::TypeList<ICurrencyStatistic>;

    explicit CurrencyStatistic(std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> statisticsSystem);

    void SetCurrentAmount(double amount, const std::string& type) override;
    // Only a new highest value is stored.
    void SetMaxReachedAmount(double amount, const std::string& type) override;
    void AddToAccumulatedAmount(double amount, const std::string& type) override;

    // The prefix followed by the currency id in upper case.
    static std::string Key(const char* prefix, const std::string& type);

private:
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
};

} // namespace game::currencies
