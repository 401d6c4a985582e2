#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace server::analytics {

// A rewarded video granted its reward. Published on the local bus by the rewarded-video adapter.
struct RewardedVideo : kernel::IMessageBusEvent {};

} // namespace server::analytics
