#pragma once

namespace meta {

class TimedBonusController;

// What the game does when a timed bonus starts, counts down or ends.
class ITimedBonusEventListener {
public:
    virtual ~ITimedBonusEventListener() = default;
    virtual void OnTimedBonusCreated(TimedBonusController& controller) = 0;
    virtual void OnTimedBonusFinished(TimedBonusController& controller) = 0;
    virtual void OnTimedBonusTick(TimedBonusController& controller) = 0;
};

} // namespace meta
