#pragma once

#include <chrono>

namespace server {

// The device's own clock: UTC now, and the local time zone's offset from UTC at a given instant.
// Asking for the offset of one instant (instead of reading local and UTC time one after the other)
// keeps a tick between two reads from leaking into the offset.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() = 0;
    virtual std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point instant) = 0;
};

} // namespace server
