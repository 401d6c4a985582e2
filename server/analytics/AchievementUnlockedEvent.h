#pragma once

#include "server/analytics/IEvent.h"

#include <string>
#include <utility>

namespace server::analytics {

// An achievement the player unlocked (the analytics record, not the bus event of the same name).
class AchievementUnlockedEvent : public IEvent {
public:
    explicit AchievementUnlockedEvent(std::string description) : _description(std::move(description)) {}

    const std::string& description() const { return _description; }

private:
    std::string _description;
};

} // namespace server::analytics
