#pragma once

#include "kernel/messaging/MessageHandler.h"

#include <typeindex>

namespace kernel {

// The synchronous type-keyed publish-and-subscribe channel. The key is the event type named at the
// call, not the run-time type of the event.
class IMessageBus {
public:
    virtual ~IMessageBus() = default;

    template <class T>
    void Subscribe(const MessageHandler& handlerToAdd) { SubscribeKey(typeid(T), handlerToAdd); }
    template <class T>
    void UnSubscribe(const MessageHandler& handlerToRemove) { UnSubscribeKey(typeid(T), handlerToRemove); }
    template <class T>
    void Notify(T& data) { NotifyKey(typeid(T), static_cast<IMessageBusEvent&>(data)); }
    template <class T>
    void Notify(T&& data) { T copy = std::move(data); Notify<T>(copy); }

    virtual void Dispose() = 0;

    virtual void SubscribeKey(std::type_index type, const MessageHandler& handler) = 0;
    virtual void UnSubscribeKey(std::type_index type, const MessageHandler& handler) = 0;
    virtual void NotifyKey(std::type_index type, IMessageBusEvent& data) = 0;
};

// The global bus, reached only through the controller.
class IMessageBusGlobalSubscriber : public virtual IMessageBus {
public:
    template <class T>
    void SubscribeToGlobalBus(const MessageHandler& handlerToAdd) { SubscribeGlobalKey(typeid(T), handlerToAdd); }
    template <class T>
    void UnSubscribeFromGlobalBus(const MessageHandler& handlerToRemove)
    {
        UnSubscribeGlobalKey(typeid(T), handlerToRemove);
    }

    virtual void SubscribeGlobalKey(std::type_index type, const MessageHandler& handler) = 0;
    virtual void UnSubscribeGlobalKey(std::type_index type, const MessageHandler& handler) = 0;
};

} // namespace kernel
