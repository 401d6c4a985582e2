#pragma once

#include "server/analytics/IEvent.h"

namespace server::analytics {

// A new user has registered.
class CompleteRegistrationEvent : public IEvent {};

} // namespace server::analytics
