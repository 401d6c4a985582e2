/*
 * Sorts generators more finely than eGeneratorCategory, with separate numbering: Research is 4
 * here but 2 there, so never cast between them.
 */
#pragma once

#include <cstdint>

namespace game::generators {

enum class eGeneratorType : int32_t {
    Unknown = 0,
    Truck = 1,
    Helicopter = 2,
    Seaplane = 3,
    Research = 4,
    Upgrade = 5,
    Station = 6,
    StationCapacity = 7,
    StationGeneration = 8,
    Square = 9,
};

} // namespace game::generators
