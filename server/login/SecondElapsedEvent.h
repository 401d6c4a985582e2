#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <cstdint>

namespace server {

// Published about once per second by the server clock, carrying the server's Unix seconds at the
// moment it was made.
struct SecondElapsedEvent : kernel::IMessageBusEvent {
    explicit SecondElapsedEvent(std::int32_t time) : Time(time) {}
    std::int32_t Time = 0;
};

} // namespace server
