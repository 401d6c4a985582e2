/*
 * Turns a message's type text into a MessageType by trimming it and matching it against a table of
 * names.
 */
#include "server/gamedata/Message.h"

#include "kernel/utils/EnumBaseType.h"
#include "server/gamedata/QuestEnums.h"

namespace server::gamedata {

Message::MessageType Message::GetType() const
{
    // Trimming yields a separate string, so the stored type keeps its text as read. For example, "
    // GACHA " is looked up as "GACHA" and gives MessageType::GACHA.
    const std::string trimmed = kernel::EnumBaseType::Trim(type);
    return ParseRecordEnum<MessageType>(trimmed,
                                        {{"NONE", MessageType::NONE},
                                         {"MESSAGE", MessageType::MESSAGE},
                                         {"REWARDS", MessageType::REWARDS},
                                         {"GACHA", MessageType::GACHA},
                                         {"FRIEND_REQUEST", MessageType::FRIEND_REQUEST},
                                         {"MESSAGE_FROM", MessageType::MESSAGE_FROM}},
                                        MessageType::NONE);
}

} // namespace server::gamedata
