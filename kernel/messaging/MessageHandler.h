#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace kernel {

// A bus handler: a callable plus an identity. Handlers made from the same receiver and member
// function are equal, so a component unsubscribes by building its handler again; any other callable
// equals only its own copies.
class MessageHandler {
public:
    MessageHandler() = default;

    // From a receiver and a member function taking the event (as the event type or IMessageBusEvent).
    template <class R, class E>
    static MessageHandler Of(R* receiver, void (R::*method)(E&))
    {
        MessageHandler h;
        h._fn = [receiver, method](IMessageBusEvent& e) { (receiver->*method)(static_cast<E&>(e)); };
        h.SetMemberIdentity(receiver, method);
        return h;
    }
    template <class R, class E>
    static MessageHandler Of(R* receiver, void (R::*method)(const E&))
    {
        MessageHandler h;
        h._fn = [receiver, method](IMessageBusEvent& e) { (receiver->*method)(static_cast<const E&>(e)); };
        h.SetMemberIdentity(receiver, method);
        return h;
    }

    // From any callable taking the event type; unique identity shared by its copies.
    template <class E, class F>
    static MessageHandler Lambda(F&& f)
    {
        MessageHandler h;
        h._fn = [f = std::forward<F>(f)](IMessageBusEvent& e) mutable { f(static_cast<E&>(e)); };
        h._receiver = nullptr;
        h._uniqueId = NextId();
        return h;
    }

    explicit operator bool() const { return static_cast<bool>(_fn); }
    void operator()(IMessageBusEvent& e) const { _fn(e); }

    friend bool operator==(const MessageHandler& a, const MessageHandler& b)
    {
        if (a._uniqueId != 0 || b._uniqueId != 0) return a._uniqueId == b._uniqueId;
        return a._receiver == b._receiver && a._methodSize == b._methodSize &&
               std::memcmp(a._method.data(), b._method.data(), a._methodSize) == 0;
    }

private:
    template <class R, class M>
    void SetMemberIdentity(R* receiver, M method)
    {
        static_assert(sizeof(M) <= sizeof(_method), "member pointer too large");
        _receiver = receiver;
        _methodSize = sizeof(M);
        _method.fill(0);
        std::memcpy(_method.data(), &method, sizeof(M));
    }
    static std::uint64_t NextId()
    {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::function<void(IMessageBusEvent&)> _fn;
    const void* _receiver = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    std::size_t _methodSize = 0;
    std::uint64_t _uniqueId = 0;
};

} // namespace kernel
