#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace server {

// Registration or login succeeded with the game data in place.
struct LoginOkEvent : kernel::IMessageBusEvent {};

} // namespace server
