#pragma once

#include "game/currencies/ICurrencyStatistic.h"
#include "platform/di/TypeInfo.h"

#include <memory>
#include <string>
#include <unordered_map>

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
    struct Keys {
        std::string current;
        std::string maxReached;
        std::string accumulated;
    };
    // Income lands several times a second: each currency's keys are built once.
    const Keys& KeysOf(const std::string& type);

    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::unordered_map<std::string, Keys> _keys;
};

} // namespace game::currencies
