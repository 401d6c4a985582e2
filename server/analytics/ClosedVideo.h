#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace server::analytics {

// A rewarded video closed. Published on the local bus by the rewarded-video adapter.
struct ClosedVideo : kernel::IMessageBusEvent {
    explicit ClosedVideo(std::string videoType = {}) : type(std::move(videoType)) {}
    std::string type;
};

} // namespace server::analytics
