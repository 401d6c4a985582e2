/*
 * Decides whether a chest request may go ahead and works out the time left and its premium price.
 * The caller supplies the clock, the balance and the price, so Check itself looks nothing up and
 * changes nothing.
 */
#include "coresystems/chests/ChestChecks.h"

#include "coresystems/rules/ResourcesWarehouse.h"
#include "server/calls/ErrorCodes.h"

#include <cmath>
#include <limits>

namespace coresystems {

using server::ErrorCodes;

int32_t ChestChecks::Check(eChestRequest request, const server::gamedata::ChestDynamicModel* record, kernel::DateTime now,
                           int32_t premiumHeld, int32_t price)
{
    if (!record) return ErrorCodes::ChestsInvalidInstanceId;
    switch (request) {
    case eChestRequest::StartOpen:
        return record->isOpening ? ErrorCodes::ChestsInvalidState : 0;
    case eChestRequest::OpenInstantly:
        if (record->isOpening) return ErrorCodes::ChestsInvalidState;
        // Holding exactly the price is enough.
        return premiumHeld < price ? ErrorCodes::ChestsNotEnoughResources : 0;
    case eChestRequest::FinishOpen:
    case eChestRequest::FinishOpenFree:
        if (!record->isOpening) return ErrorCodes::ChestsInvalidState;
        // The finish time itself already counts as done.
        return now < record->finishOpenTime ? ErrorCodes::ChestsInvalidTime : 0;
    case eChestRequest::FinishOpenInstantly:
        if (!record->isOpening) return ErrorCodes::ChestsInvalidState;
        // Paying to finish is possible from the start time up to, but not including, the finish
        // time. From that moment on FinishOpen accepts the chest.
        if (now < record->startOpenTime || now >= record->finishOpenTime) return ErrorCodes::ChestsInvalidTime;
        return premiumHeld < price ? ErrorCodes::ChestsNotEnoughResources : 0;
    }
    return ErrorCodes::ChestsInvalidState;
}

ChestChecks::Seconds ChestChecks::OpenTimeLeft(const server::gamedata::ChestDynamicModel& record, kernel::DateTime now)
{
    return std::chrono::duration_cast<Seconds>(record.finishOpenTime - now);
}

ChestChecks::Seconds ChestChecks::OpenTimeLeft(const server::gamedata::ChestDynamicModel& record,
                                               const server::gamedata::ChestStaticModel* chestTemplate, kernel::DateTime now)
{
    if (record.isOpening) return OpenTimeLeft(record, now);
    // With no template the time is 0 seconds.
    return Seconds(chestTemplate ? chestTemplate->time_to_open : 0);
}

int32_t ChestChecks::Price(ornavik::resources::ResourcesWarehouse& store, Seconds timeLeft)
{
    // Rounds down, so 90.7 seconds are priced as 90 and -0.5 as -1. The limits are applied before
    // the cast because converting an out-of-range double to int32_t is undefined.
    double whole = std::floor(timeLeft.count());
    if (whole > std::numeric_limits<int32_t>::max()) whole = std::numeric_limits<int32_t>::max();
    if (whole < std::numeric_limits<int32_t>::min()) whole = std::numeric_limits<int32_t>::min();
    return store.CalculateConversionToPremium("time", static_cast<int32_t>(whole));
}

kernel::DateTime ChestChecks::FromUnixSeconds(int64_t seconds)
{
    return kernel::DateTime(std::chrono::seconds(seconds));
}

} // namespace coresystems
