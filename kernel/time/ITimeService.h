#pragma once

#include <cstdint>
#include <string>

namespace kernel {

class ITimeScheduled;

// The in-game clock. Times and durations are unified: hours × 100 + minutes.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    // Server time, Unix seconds.
    virtual int32_t RealTime() const = 0;
    virtual int GameTime() const = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void SetGameTime(int unifiedTime) = 0;
    virtual void AdvanceGameTime(int gameMinutes) = 0;
    virtual std::string ToReadableGameTime(int gameTime) const = 0;
    virtual void Register(ITimeScheduled* element) = 0;
    virtual void Unregister(ITimeScheduled* element) = 0;
    virtual int ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const = 0;
    virtual float ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const = 0;
};

} // namespace kernel
