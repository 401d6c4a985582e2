#pragma once

#include <memory>

namespace server {

class CallBase;

// Orders the queued calls of the engine. Operations in slot order.
class IWebCallScheduler {
public:
    virtual ~IWebCallScheduler() = default;
    virtual void AddRequest(std::shared_ptr<CallBase> call) = 0;
    // The next call to send, removed from its queue; none when every queue is empty.
    virtual std::shared_ptr<CallBase> GetNextCallToProcess() = 0;
    virtual void Clear() = 0;
    virtual bool HasQueuedCalls() const = 0;
};

} // namespace server
