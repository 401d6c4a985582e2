#pragma once

#include <cstdint>

namespace game::resources {

// Who owns a container. TruckDeposit to PlaneDeposit are the vehicle tanks.
enum class eContainerType : int32_t {
    StationDeposit = 0,
    TruckDeposit = 1,
    HelicopterDeposit = 2,
    PlaneDeposit = 3,
    FireDanger = 4,
};

// The member's name ("TruckDeposit"); "Unknown" for a value no member has.
const char* ToString(eContainerType type);

} // namespace game::resources
