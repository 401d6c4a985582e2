#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace server::analytics {

// A rewarded video failed to show. Published on the local bus by the rewarded-video adapter.
struct FailedVideo : kernel::IMessageBusEvent {};

} // namespace server::analytics
