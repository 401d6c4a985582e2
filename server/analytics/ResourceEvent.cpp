#include "server/analytics/ResourceEvent.h"

#include "server/analytics/EnumText.h"

namespace server::analytics {

std::string ToString(ResourceEvent::EType type)
{
    // Position follows the enum's number: Substraction is 1 and picks the second name.
    static constexpr std::array<const char*, 2> names{"Addition", "Substraction"};
    return EnumText(type, names);
}

} // namespace server::analytics
