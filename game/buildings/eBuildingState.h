/*
 * Fixes the integer value of each building state and gives each a text name.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game::buildings {

enum class eBuildingState : int32_t {
    UNKNOWN = 0,
    LOCKED = 1,
    UNLOCKED = 2,
    ON_FIRE = 3,
    TRANSITIONING = 4,
};

inline std::string_view ToString(eBuildingState state)
{
    switch (state) {
    case eBuildingState::LOCKED: return "LOCKED";
    case eBuildingState::UNLOCKED: return "UNLOCKED";
    case eBuildingState::ON_FIRE: return "ON_FIRE";
    case eBuildingState::TRANSITIONING: return "TRANSITIONING";
    case eBuildingState::UNKNOWN: break;
    }
    // Reached by UNKNOWN and by an integer cast to the enum that matches no case.
    return "UNKNOWN";
}

} // namespace game::buildings
