#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace server::analytics {

// A rewarded video's playback ended. Published on the local bus by the rewarded-video adapter.
struct EndedVideo : kernel::IMessageBusEvent {};

} // namespace server::analytics
