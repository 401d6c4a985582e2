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
    _handlers[type].push_back(handler);
}

void MessageBus::UnSubscribeKey(std::type_index type, const MessageHandler& handler)
{
    if (!CheckAlive("UnSubscribe") || !handler) return;
    auto it = _handlers.find(type);
    if (it == _handlers.end()) return;
    auto& list = it->second;
    // The last equal occurrence goes, so a handler subscribed twice keeps its first subscription.
    auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last != list.rend()) list.erase(std::next(last).base());
    if (list.empty()) _handlers.erase(it);
}

void MessageBus::NotifyKey(std::type_index type, IMessageBusEvent& data)
{
    if (!CheckAlive("Notify")) return;
    auto it = _handlers.find(type);
    if (it == _handlers.end()) return;
    // Changes made during the delivery take effect from the next notify on.
    std::vector<MessageHandler> snapshot = it->second;
    for (const auto& handler : snapshot) {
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
