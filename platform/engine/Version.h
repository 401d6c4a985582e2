#pragma once

namespace platform::engine {
// The build's version string, as the game reports it.
inline constexpr const char* kVersionString = FIRE_VERSION_STRING;
}
