#pragma once

#include "server/calls/WebCallEngineEvents.h"

namespace server {

// Turns call outcome events into analytics. Operations in slot order.
class IWebCallEngineEventsHandler {
public:
    virtual ~IWebCallEngineEventsHandler() = default;
    virtual void OnCallStarted(CallStartedEvent& e) = 0;
    virtual void OnCallSuccess(CallSuccessEvent& e) = 0;
    virtual void OnCallClientError(CallClientErrorEvent& e) = 0;
    virtual void OnCallServerError(CallServerErrorEvent& e) = 0;
};

} // namespace server
