#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <string>

namespace kernel {

// Sent on the local bus when a task graph's boot tasks have all completed.
struct LoadingEndEvent : IMessageBusEvent {
    LoadingEndEvent() = default;
    LoadingEndEvent(float end, float d, std::string sceneName) : endTime(end), delta(d), scene(std::move(sceneName)) {}
    float endTime = 0.0f; // real seconds since start-up
    float delta = 0.0f;   // seconds from the graph's start
    std::string scene;    // the engine's active scene at that moment
};

} // namespace kernel
