#pragma once

#include <cstdint>
#include <string_view>

namespace game::districts {

// The kinds of workshop upgrade; their upper-case names are matched inside generator ids.
enum class WorkshopUpgradeType : int32_t { Tank = 0, Hose = 1, Pump = 2, Speed = 3 };

inline std::string_view UpperName(WorkshopUpgradeType type)
{
    switch (type) {
    case WorkshopUpgradeType::Tank: return "TANK";
    case WorkshopUpgradeType::Hose: return "HOSE";
    case WorkshopUpgradeType::Pump: return "PUMP";
    case WorkshopUpgradeType::Speed: return "SPEED";
    }
    return "";
}

} // namespace game::districts
