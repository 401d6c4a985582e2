/*
 * Defines the inbox message record. The kind is stored as text and converted by GetType on each
 * call, so the enum value is not cached and follows a later change of the text.
 */
#pragma once

#include "platform/json/FieldList.h"
#include "server/gamedata/BodyType.h"
#include "server/gamedata/TextType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::gamedata {

// One inbox message.
struct Message {
    // A new kind also needs a row in the table in GetType, or its text is answered as NONE.
    enum class MessageType : int32_t { NONE = 0, MESSAGE = 1, REWARDS = 2, GACHA = 3, FRIEND_REQUEST = 4, MESSAGE_FROM = 5 };

    std::string id;
    std::string from;
    std::string type;
    // Null in a default-built message, as is body, so test either pointer before use.
    std::shared_ptr<TextType> title;
    int32_t expiration = 0;
    std::shared_ptr<BodyType> body;
    std::string gacha;

    virtual ~Message() = default;

    // "type" read ignoring surrounding blanks and letter case; NONE for a text naming no kind.
    MessageType GetType() const;

    static void JsonFields(platform::json::FieldList<Message>& f)
    {
        f.Field("id", &Message::id);
        f.Field("from", &Message::from);
        f.Field("type", &Message::type);
        f.Field("title", &Message::title);
        f.Field("expiration", &Message::expiration);
        f.Field("body", &Message::body);
        f.Field("gacha", &Message::gacha);
    }
};

} // namespace server::gamedata
