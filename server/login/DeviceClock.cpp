/*
 * Answers the current UTC time and the local zone's offset.
 */
#include "server/login/DeviceClock.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

#include <ctime>

namespace server {

std::chrono::system_clock::time_point DeviceClock::UtcNow()
{
    if (auto* app = platform::engine::Application::TryCurrent()) return app->GetTime().UtcNow();
    return std::chrono::system_clock::now();
}

std::chrono::seconds DeviceClock::UtcOffsetAt(std::chrono::system_clock::time_point instant)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds(0);
    // tm_gmtoff counts seconds east of UTC with daylight saving included, so a zone at UTC+2 gives
    // 7200; a failed conversion above counts as UTC.
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace server
