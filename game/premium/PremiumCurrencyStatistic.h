/*
 * Declares the statistic for the current and the highest premium amount per currency type; it
 * keeps no figures itself and passes them on to the shared statistics system.
 */
#pragma once

#include "game/premium/IPremiumCurrencyStatistic.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace game::premium {

class PremiumCurrencyStatistic : public IPremiumCurrencyStatistic {
public:
    using Interfaces = platform::di::TypeList<IPremiumCurrencyStatistic>;
    // Prefixes of the stored keys, combined with the currency type: after a change of this text,
    // values stored under the former keys are no longer found.
    static constexpr const char* CURRENT_PREMIUM_CURRENCY = "CURRENT_PREMIUM_CURRENCY_";
    static constexpr const char* MAX_REACH_PREMIUM_CURRENCY = "MAX_REACH_PREMIUM_CURRENCY_";

    explicit PremiumCurrencyStatistic(std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> statisticSystem);

    void SetCurrentPremiumCurrency(double amount, const std::string& currencyType) override;
    // Only a new highest value is stored.
    void SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType) override;

private:
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticSystem;
};

} // namespace game::premium
