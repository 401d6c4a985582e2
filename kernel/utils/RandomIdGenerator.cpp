/*
 * Joins the clock's whole seconds and a random draw, so ids made within one second still differ
 * unless the draw repeats.
 */
#include "kernel/utils/RandomIdGenerator.h"

#include "kernel/utils/DateTimeExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

#include <chrono>

namespace kernel {

std::string RandomIdGenerator::GenerateNewId()
{
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    // With no current application the system clock stands in, so an id can still be made.
    const auto now = app != nullptr ? app->GetTime().UtcNow() : std::chrono::system_clock::now();
    const int number = platform::engine::Random::Shared().Range(100000, 2147483647);
    return "ID" + std::to_string(DateTimeExtensions::ToTimestamp(now)) + "-" + std::to_string(number);
}

} // namespace kernel
