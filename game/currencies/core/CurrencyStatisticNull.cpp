/*
 * Stands in for the statistics by logging each call as an error and dropping the amount.
 */
#include "game/currencies/core/CurrencyStatisticNull.h"

#include "platform/engine/Log.h"

namespace game::currencies::core {

using platform::engine::Log;

void CurrencyStatisticNull::SetCurrentAmount(double, const std::string& currencyType)
{
    // The type follows the statistic's name without a space: "Currency" is logged as
    // "CurrentMoneyCurrency".
    Log::Error("WARNING!: Statistic CurrentMoney" + currencyType + " from currency not implemented!");
}

void CurrencyStatisticNull::SetMaxReachedAmount(double, const std::string& currencyType)
{
    Log::Error("WARNING!: Statistic MaxReachedMoney" + currencyType + " from currency not implemented!");
}

void CurrencyStatisticNull::AddToAccumulatedAmount(double, const std::string& currencyType)
{
    Log::Error("WARNING!: Statistic Accumulated" + currencyType + " from currency not implemented!");
}

} // namespace game::currencies::core
