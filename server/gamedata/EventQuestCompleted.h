#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace server::gamedata {

// Bus event: a quest record's completion flag became true.
struct EventQuestCompleted : kernel::IMessageBusEvent {
    explicit EventQuestCompleted(std::string idQuestCompleted) : IdQuestCompleted(std::move(idQuestCompleted)) {}
    std::string IdQuestCompleted;
};

} // namespace server::gamedata
