#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

namespace server {

// Sent right after the success callback of a registration or login: the user model is filled.
struct EventUserLoaded : kernel::IMessageBusEvent {};

} // namespace server
