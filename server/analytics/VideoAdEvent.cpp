#include "server/analytics/VideoAdEvent.h"

#include "server/analytics/EnumText.h"

namespace server::analytics {

// The table is indexed by the action's number, so its order must match the enum: Saw is 2, the
// third name.
std::string ToString(VideoAdEvent::VIDEO_AD_EVENT_ACTION action)
{
    static constexpr std::array<const char*, 6> names{"Printed", "Cancelled", "Saw", "Available", "NoVideos", "MaxVideos"};
    return EnumText(action, names);
}

} // namespace server::analytics
