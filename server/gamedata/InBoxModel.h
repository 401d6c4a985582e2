/*
 * Holds the inbox fields read from JSON and keeps the message count in a reactive property, so
 * that reading a count and notifying a view share one path through set_message_count.
 */
#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"
#include "server/gamedata/Message.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server::gamedata {

// The player's inbox. The message count is observable, so a view follows the counts replies bring.
class InBoxModel {
public:
    int32_t last_refresh = 0;
    platform::json::OrderedMap<std::string, std::shared_ptr<Message>> messages;

    virtual ~InBoxModel() = default;

    int32_t message_count() const { return _rxMessageCount.Value(); }
    void set_message_count(int32_t value) { _rxMessageCount.SetValue(value); }
    platform::reactive::Subscription SubscribeToClaimed(std::function<void(int32_t)> handler)
    {
        // The handler is moved into the callback, which then owns it. The test skips an empty
        // handler, since calling an empty std::function throws.
        return _rxMessageCount.Subscribe([handler = std::move(handler)](const int32_t& v) {
            if (handler) handler(v);
        });
    }

    static void JsonFields(platform::json::FieldList<InBoxModel>& f)
    {
        f.Field("last_refresh", &InBoxModel::last_refresh);
        f.Field("messages", &InBoxModel::messages);
        // Registered with its getter and setter because the value lives in the reactive property,
        // not in a plain member. The count is a value of its own and is not derived from the size
        // of messages.
        f.Property("message_count", &InBoxModel::message_count, &InBoxModel::set_message_count);
    }

private:
    platform::reactive::IntReactiveProperty _rxMessageCount{0};
};

} // namespace server::gamedata
