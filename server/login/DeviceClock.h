#pragma once

#include "server/login/IDeviceClock.h"

namespace server {

// The real device clock. UTC comes from the running application's clock (so a test that sets the
// application clock moves it too), or from the system clock when no application runs; the offset is
// the machine's time zone at that instant.
class DeviceClock final : public IDeviceClock {
public:
    std::chrono::system_clock::time_point UtcNow() override;
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point instant) override;
};

} // namespace server
