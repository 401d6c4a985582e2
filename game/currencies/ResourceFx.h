#pragma once

#include <cstdint>

namespace game::currencies {

// The kinds of the interface's currency effects (not the containers' resources).
struct ResourceFx {
    enum class eResourceType : int32_t { GEMS = 0, MONEY = 1, PARTS = 2, TECH = 3 };
};

} // namespace game::currencies
