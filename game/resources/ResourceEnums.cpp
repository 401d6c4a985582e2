/*
 * Gives the enumerator names of resource and container types as static strings, which the caller
 * must not free. The switches have no default: a value outside the listed cases, such as one cast
 * from 99, ends at "Unknown".
 */
#include "game/resources/eContainerType.h"
#include "game/resources/eResourceType.h"

namespace game::resources {

const char* ToString(eResourceType type)
{
    switch (type) {
    case eResourceType::None: return "None";
    case eResourceType::Fire: return "Fire";
    case eResourceType::Water: return "Water";
    }
    return "Unknown";
}

const char* ToString(eContainerType type)
{
    switch (type) {
    case eContainerType::StationDeposit: return "StationDeposit";
    case eContainerType::TruckDeposit: return "TruckDeposit";
    case eContainerType::HelicopterDeposit: return "HelicopterDeposit";
    case eContainerType::PlaneDeposit: return "PlaneDeposit";
    case eContainerType::FireDanger: return "FireDanger";
    }
    return "Unknown";
}

} // namespace game::resources
