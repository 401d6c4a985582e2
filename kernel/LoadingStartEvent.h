#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace kernel {

// Sent on the local bus when a task graph starts.
struct LoadingStartEvent : IMessageBusEvent {
    LoadingStartEvent() = default;
    explicit LoadingStartEvent(float start) : startTime(start) {}
    float startTime = 0.0f; // real seconds since the application started
};

} // namespace kernel
