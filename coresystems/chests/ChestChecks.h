#pragma once

#include "kernel/json/DateTime.h"
#include "server/gamedata/ChestDynamicModel.h"
#include "server/gamedata/ChestStaticModel.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace ornavik::resources {
class ResourcesWarehouse;
}

namespace coresystems {

enum class eChestRequest { StartOpen, OpenInstantly, FinishOpen, FinishOpenFree, FinishOpenInstantly };

// The checks of one chest request, in their order, for the client and the server alike: 0 when it may go
// ahead, else the code of the first that fails.
class ChestChecks {
public:
    using Seconds = std::chrono::duration<double>;

    static int32_t Check(eChestRequest request, const server::gamedata::ChestDynamicModel* record, kernel::DateTime now,
                         int32_t premiumHeld, int32_t price);
    // finishOpenTime - now (negative once past).
    static Seconds OpenTimeLeft(const server::gamedata::ChestDynamicModel& record, kernel::DateTime now);
    // That, while the chest opens; otherwise the template's whole opening time.
    static Seconds OpenTimeLeft(const server::gamedata::ChestDynamicModel& record,
                                const server::gamedata::ChestStaticModel* chestTemplate, kernel::DateTime now);
    // The premium price of the whole seconds of the time left.
    static int32_t Price(ornavik::resources::ResourcesWarehouse& store, Seconds timeLeft);
    static kernel::DateTime FromUnixSeconds(int64_t seconds);
};

} // namespace coresystems
