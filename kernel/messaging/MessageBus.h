#pragma once

#include "kernel/messaging/IMessageBus.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace kernel {

// One bus: per event type, its handlers in subscription order, duplicates allowed. A type is in the
// map only while it has handlers. Main thread only; delivery is re-entrant.
class MessageBus : public virtual IMessageBus {
public:
    void Dispose() override;

    void SubscribeKey(std::type_index type, const MessageHandler& handler) override;
    void UnSubscribeKey(std::type_index type, const MessageHandler& handler) override;
    void NotifyKey(std::type_index type, IMessageBusEvent& data) override;

    template <class T>
    bool Contains() const { return _handlers.count(typeid(T)) != 0; }
    int Count() const { return static_cast<int>(_handlers.size()); }
    void Clear() { _handlers.clear(); }
    bool IsDisposed() const { return _disposed; }

private:
    bool CheckAlive(const char* operation) const;

    // Each type's handlers are an immutable sequence that subscribe and unsubscribe replace, so the
    // snapshot a delivery takes is one reference-count increment.
    using Handlers = std::shared_ptr<const std::vector<MessageHandler>>;
    std::unordered_map<std::type_index, Handlers> _handlers;
    bool _disposed = false;
};

} // namespace kernel
