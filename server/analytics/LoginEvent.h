#pragma once

#include "server/analytics/IEvent.h"

namespace server::analytics {

// The player logged in.
class LoginEvent : public IEvent {};

} // namespace server::analytics
