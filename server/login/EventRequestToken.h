#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace server {

// Asks the push-token code to fetch and send the device token; nothing in login sends it.
struct EventRequestToken : kernel::IMessageBusEvent {};

} // namespace server
