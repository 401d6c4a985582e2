/*
 * Forwards every reading to the Time at the moment of the call; nothing is cached here between
 * calls.
 */
#include "platform/engine/RoutineClock.h"

#include "platform/engine/Time.h"

namespace platform::engine {

int64_t TimeRoutineClock::FrameCount() const
{
    return time_->frameCount();
}

double TimeRoutineClock::ScaledTime() const
{
    return time_->timeAsDouble();
}

double TimeRoutineClock::UnscaledTime() const
{
    return time_->unscaledTimeAsDouble();
}

} // namespace platform::engine
