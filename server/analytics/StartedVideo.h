#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace server::analytics {

// A rewarded video started or opened. Published on the local bus by the rewarded-video adapter.
struct StartedVideo : kernel::IMessageBusEvent {
    explicit StartedVideo(std::string videoType = {}) : type(std::move(videoType)) {}
    std::string type;
};

} // namespace server::analytics
