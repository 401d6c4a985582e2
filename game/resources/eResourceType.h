#pragma once

#include <cstdint>

namespace game::resources {

// What a container holds. The container module stores it as a plain integer.
enum class eResourceType : int32_t {
    None = 0,
    Fire = 1,
    Water = 2,
};

const char* ToString(eResourceType type);

} // namespace game::resources
