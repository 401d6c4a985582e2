/*
 * Gives the text of an error severity by table lookup through EnumText.
 */
#include "server/analytics/ErrorEvent.h"

#include "server/analytics/EnumText.h"

namespace server::analytics {

std::string ToString(ErrorEvent::ESeverity severity)
{
    // Indexed by the enum's number, so the order must follow ESeverity: 3 gives "Critical".
    static constexpr std::array<const char*, 5> names{"Info", "Warning", "Error", "Critical", "Debug"};
    return EnumText(severity, names);
}

} // namespace server::analytics
