#pragma once

#include <chrono>

namespace platform::sdk {

// The engine's clock when an application runs (tests move it there), else the system clock.
std::chrono::system_clock::time_point EngineUtcNow();

} // namespace platform::sdk
