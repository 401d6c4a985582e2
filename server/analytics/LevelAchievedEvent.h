#pragma once

#include "server/analytics/IEvent.h"

#include <cstdint>

namespace server::analytics {

// The player reached a level with a score.
class LevelAchievedEvent : public IEvent {
public:
    LevelAchievedEvent(int32_t level, int32_t score) : _level(level), _score(score) {}

    int32_t level() const { return _level; }
    int32_t score() const { return _score; }

private:
    int32_t _level;
    int32_t _score;
};

} // namespace server::analytics
