/*
 * Writes two figures per currency type into the statistics system, under keys made from a fixed
 * prefix and the type: the current amount, replaced on each call, and a maximum that can only
 * rise.
 */
#include "game/premium/PremiumCurrencyStatistic.h"

#include "game/currencies/CurrencyStatistic.h"
#include "meta/statistics/IStatisticsSystem.h"

namespace game::premium {

PremiumCurrencyStatistic::PremiumCurrencyStatistic(
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> statisticSystem)
    : _statisticSystem(std::move(statisticSystem))
{
}

void PremiumCurrencyStatistic::SetCurrentPremiumCurrency(double amount, const std::string& currencyType)
{
    _statisticSystem->SetDouble(currencies::CurrencyStatistic::Key(CURRENT_PREMIUM_CURRENCY, currencyType), amount);
}

void PremiumCurrencyStatistic::SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType)
{
    const std::string key = currencies::CurrencyStatistic::Key(MAX_REACH_PREMIUM_CURRENCY, currencyType);
    // With 50 stored, 80 replaces it while 50 or 30 changes nothing; a NaN compares false and is
    // dropped too.
    if (amount > _statisticSystem->GetDouble(key)) {
        _statisticSystem->SetDouble(key, amount);
    }
}

} // namespace game::premium
