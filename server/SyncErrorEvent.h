#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <cstdint>

namespace server {

// Client and server state can no longer be reconciled; the game restarts on it.
struct SyncErrorEvent : kernel::IMessageBusEvent {
    explicit SyncErrorEvent(std::int32_t errorCode) : ErrorCode(errorCode) {}
    std::int32_t ErrorCode = 0;
};

} // namespace server
