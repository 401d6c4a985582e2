/*
 * Groups generators coarsely; Unknown is 0, so a zero-initialised value reads as Unknown.
 */
#pragma once

#include <cstdint>

namespace game::generators {

enum class eGeneratorCategory : int32_t {
    Unknown = 0,
    Vehicle = 1,
    Research = 2,
    Upgrade = 3,
    Station = 4,
    Square = 5,
};

} // namespace game::generators
