#include "game/currencies/CurrencyStatistic.h"

#include "game/currencies/CurrencyStatisticConstants.h"
#include "meta/statistics/IStatisticsSystem.h"

#include <cctype>

namespace game::currencies {

CurrencyStatistic::CurrencyStatistic(std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> statisticsSystem)
    : _statisticsSystem(std::move(statisticsSystem))
{
}

std::string CurrencyStatistic::Key(const char* prefix, const std::string& type)
{
    std::string key(prefix);
    for (char c : type) {
        key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return key;
}

void CurrencyStatistic::SetCurrentAmount(double amount, const std::string& type)
{
    _statisticsSystem->SetDouble(Key(CurrencyStatisticConstants::CURRENT_AMOUNT, type), amount);
}

void CurrencyStatistic::SetMaxReachedAmount(double amount, const std::string& type)
{
    const std::string key = Key(CurrencyStatisticConstants::MAX_REACH_AMOUNT, type);
    if (amount > _statisticsSystem->GetDouble(key)) {
        _statisticsSystem->SetDouble(key, amount);
    }
}

void CurrencyStatistic::AddToAccumulatedAmount(double amount, const std::string& type)
{
    _statisticsSystem->AddDouble(Key(CurrencyStatisticConstants::ACUMULATED_AMOUNT, type), amount);
}

} // namespace game::currencies
