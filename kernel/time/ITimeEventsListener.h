#pragma once

namespace kernel {

// Told at most once per clock tick that a game minute, hour or day has passed.
class ITimeEventsListener {
public:
    virtual ~ITimeEventsListener() = default;
    virtual void OnGameMinuteElapsed(int unifiedTime) = 0;
    virtual void OnGameHourElapsed(int unifiedTime) = 0;
    virtual void OnGameDayElapsed(int unifiedTime) = 0;
};

} // namespace kernel
