#pragma once

#include "kernel/messaging/MessageBus.h"

#include <memory>

namespace kernel {

// Owns the global bus and shares the local one. Notifying through it reaches the global bus first,
// then the local bus.
class MessageBusController final : public IMessageBusGlobalSubscriber, public virtual IMessageBus {
public:
    explicit MessageBusController(std::shared_ptr<IMessageBus> messageBus);

    void SubscribeGlobalKey(std::type_index type, const MessageHandler& handler) override;
    void UnSubscribeGlobalKey(std::type_index type, const MessageHandler& handler) override;
    void SubscribeKey(std::type_index type, const MessageHandler& handler) override;
    void UnSubscribeKey(std::type_index type, const MessageHandler& handler) override;
    void NotifyKey(std::type_index type, IMessageBusEvent& data) override;
    // Disposes the global bus, then the shared local bus.
    void Dispose() override;

    const std::shared_ptr<IMessageBus>& GlobalBus() const { return _globalBus; }
    const std::shared_ptr<IMessageBus>& LocalBus() const { return _localBus; }

private:
    bool CheckAlive(const char* operation) const;

    std::shared_ptr<IMessageBus> _globalBus;
    std::shared_ptr<IMessageBus> _localBus;
};

} // namespace kernel
