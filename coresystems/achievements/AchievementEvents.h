/*
 * Messages that the achievement systems put on the bus after the platform has accepted a report,
 * each carrying the achievement under both of its ids.
 */
#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace coresystems {

struct AchievementEvent : kernel::IMessageBusEvent {
    AchievementEvent(std::string id, std::string nativeId) : Id(std::move(id)), NativeId(std::move(nativeId)) {}
    std::string Id;         // the game's id
    std::string NativeId;   // the platform's
};

struct AchievementUnlockedEvent : AchievementEvent {
    using AchievementEvent::AchievementEvent;
};

struct AchievementProgressUpdatedEvent : AchievementEvent {
    AchievementProgressUpdatedEvent(std::string id, std::string nativeId, int progressDelta)
        : AchievementEvent(std::move(id), std::move(nativeId)), ProgressDelta(progressDelta)
    {
    }
    // The amount of this one report, not a running total: reports of 30 and then 20 arrive as 30
    // and 20.
    int ProgressDelta = 0;
};

} // namespace coresystems
