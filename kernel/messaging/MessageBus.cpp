#include "kernel/messaging/MessageBus.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace kernel {

bool MessageBus::CheckAlive(const char* operation) const
{
    if (!_disposed) return true;
    platform::engine::Log::Error(std::string("#MessageBus# ") + operation + " on a disposed bus");
    return false;
}

void MessageBus::Dispose()
{
    _handlers.clear();
    _disposed = true;
}

void MessageBus::SubscribeKey(std::type_index type, const MessageHandler& handler)
{
    if (!CheckAlive("Subscribe") || !handler) return;
    Handlers& current = _handlers[type];
    auto next = current ? std::make_shared<std::vector<MessageHandler>>(*current)
                        : std::make_shared<std::vector<MessageHandler>>();
    next->push_back(handler);
    current = std::move(next);
}

void MessageBus::UnSubscribeKey(std::type_index type, const MessageHandler& handler)
{
    if (!CheckAlive("UnSubscribe") || !handler) return;
    auto it = _handlers.find(type);
    if (it == _handlers.end()) return;
    const auto& list = *it->second;
    // The last equal occurrence goes, so a handler subscribed twice keeps its first subscription.
    auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last == list.rend()) return;
    if (list.size() == 1) {
        _handlers.erase(it);
        return;
    }
    auto next = std::make_shared<std::vector<MessageHandler>>(list);
    next->erase(next->begin() + (std::next(last).base() - list.begin()));
    it->second = std::move(next);
}

void MessageBus::NotifyKey(std::type_index type, IMessageBusEvent& data)
{
    if (!CheckAlive("Notify")) return;
    auto it = _handlers.find(type);
    if (it == _handlers.end()) return;
    // Changes made during the delivery take effect from the next notify on.
    Handlers snapshot = it->second;
    for (const auto& handler : *snapshot) {
        try {
            handler(data);
        } catch (...) {
            // A throwing handler is dropped silently, one occurrence per throw, and delivery goes on.
            if (_disposed) return;
            UnSubscribeKey(type, handler);
        }
        if (_disposed) return;
    }
}

} // namespace kernel
