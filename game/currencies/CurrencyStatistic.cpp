/*
 * Turns currency amounts into writes to the statistics system, under keys made of a fixed prefix
 * and the currency id in upper case. The three amount methods get their key from KeysOf, which
 * builds a currency's strings on first use and answers from the map afterwards.
 */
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
        // toupper is undefined for negative values other than EOF, so the char passes through
        // unsigned char first. "CURRENT_" and "Money" give "CURRENT_MONEY".
        key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return key;
}

const CurrencyStatistic::Keys& CurrencyStatistic::KeysOf(const std::string& type)
{
    auto it = _keys.find(type);
    if (it == _keys.end())
        it = _keys
                 .emplace(type, Keys{Key(CurrencyStatisticConstants::CURRENT_AMOUNT, type),
                                     Key(CurrencyStatisticConstants::MAX_REACH_AMOUNT, type),
                                     Key(CurrencyStatisticConstants::ACUMULATED_AMOUNT, type)})
                 .first;
    // The reference stays valid over later insertions, since unordered_map does not move its
    // elements on a rehash.
    return it->second;
}

void CurrencyStatistic::SetCurrentAmount(double amount, const std::string& type)
{
    _statisticsSystem->SetDouble(KeysOf(type).current, amount);
}

void CurrencyStatistic::SetMaxReachedAmount(double amount, const std::string& type)
{
    const std::string& key = KeysOf(type).maxReached;
    // An equal amount writes nothing, and neither does NaN.
    if (amount > _statisticsSystem->GetDouble(key)) {
        _statisticsSystem->SetDouble(key, amount);
    }
}

void CurrencyStatistic::AddToAccumulatedAmount(double amount, const std::string& type)
{
    _statisticsSystem->AddDouble(KeysOf(type).accumulated, amount);
}

} // namespace game::currencies
