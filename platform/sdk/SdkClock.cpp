/*
 * Looks up the application on each call, so callers follow one that starts or ends in between.
 */
#include "platform/sdk/SdkClock.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace platform::sdk {

std::chrono::system_clock::time_point EngineUtcNow()
{
    if (auto* app = platform::engine::Application::TryCurrent()) return app->GetTime().UtcNow();
    return std::chrono::system_clock::now();
}

} // namespace platform::sdk
