#pragma once

#include "game/generators/eVehicleType.h"

#include <string_view>

namespace game {

struct FireExtensions {
    // The vehicle type whose name equals the text exactly (letter case counts); Undefined otherwise.
    static generators::eVehicleType ToVehicleType(std::string_view text);
};

} // namespace game
