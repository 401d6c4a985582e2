/*
 * Reads the time from the shared ServerTimeController on every call, keeping no copy; the
 * controller must not be null.
 */
#include "game/time/ServerTimeService.h"

#include "server/login/ServerTimeController.h"

namespace game {

ServerTimeService::ServerTimeService(std::shared_ptr<server::ServerTimeController> controller)
    : timeController(std::move(controller))
{
}

std::int32_t ServerTimeService::ServerTimeStamp() const { return timeController->Time(); }

} // namespace game
