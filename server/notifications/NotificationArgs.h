#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace server::notifications {

// One notification to schedule through a push-notification provider.
struct NotificationArgs {
    std::string Title;
    std::string SubTitle;
    std::string TickerText;
    std::string TrackingType;
    std::chrono::system_clock::time_point Date;
    int BadgeNumber = 0;
    // RGBA, one byte a channel.
    std::uint8_t NotificationColor[4] = {255, 255, 255, 255};
};

} // namespace server::notifications
