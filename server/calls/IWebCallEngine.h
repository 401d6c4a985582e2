#pragma once

#include <memory>

namespace server {

class CallBase;

// The server-call engine as calls and kernel tasks see it. Operations in slot order.
class IWebCallEngine {
public:
    virtual ~IWebCallEngine() = default;
    // Takes over a started call: sets its tries to 3 and queues or sends it.
    virtual void AddNewCall(std::shared_ptr<CallBase> call) = 0;
    // (Re)starts the send loop.
    virtual void InitEngine() = 0;
    // Drops every queued and in-flight call (no callback, no event) and restarts the send loop.
    virtual void Stop() = 0;
};

} // namespace server
