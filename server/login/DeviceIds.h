#pragma once

#include <string>

namespace server {

// The two device identifiers that registration and login send.
struct DeviceIds {
    // The advertising id; the device model when ad tracking is limited, the id is empty, the platform
    // services are missing or the query fails.
    static std::string GetIDFA();
    // The device's unique identifier.
    static std::string GetIDFV();
};

} // namespace server
