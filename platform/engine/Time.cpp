/*
 * Keeps the application's clocks. BeginFrame advances unscaled, scaled and real time and answers
 * how many fixed steps are due; BeginFixedStep then moves the fixed clock once per step, and
 * deltaTime() answers the fixed delta until EndFixedSteps. Calendar time is separate and can be
 * replaced or frozen.
 */
#include "platform/engine/Time.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace platform::engine {

Time& Time::Current()
{
    return Application::Current().GetTime();
}

void Time::SetTimeScale(float scale)
{
    if (!(scale >= 0.0f)) {  // negative or NaN
        Log::Warning(fmt::format("Time scale {} is not allowed; using 0.", scale));
        scale = 0.0f;
    }
    timeScale_ = scale;
}

bool Time::SetFixedDeltaTime(float seconds)
{
    // The negated comparison also catches NaN, which fails every ordering test; infinity needs its
    // own check.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error(fmt::format("Fixed delta time {} refused: it must be above 0.", seconds));
        return false;
    }
    fixedDeltaTime_ = seconds;
    return true;
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (seconds > 0.0f && std::isfinite(seconds)) maximumDeltaTime_ = seconds;
}

std::chrono::system_clock::time_point Time::UtcNow() const
{
    // An installed clock wins over a fixed time.
    if (clock_) return clock_();
    if (hasFixedNow_) return fixedNow_;
    return std::chrono::system_clock::now();
}

std::chrono::system_clock::time_point Time::Now() const
{
    const auto utc = UtcNow();
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    // In a zone two hours ahead of UTC, tm_gmtoff is 7200, so the point moves forward two hours.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

void Time::SetFixedClock(std::chrono::system_clock::time_point t)
{
    clock_ = nullptr;
    fixedNow_ = t;
    hasFixedNow_ = true;
}

void Time::AdvanceFixedClock(std::chrono::system_clock::duration d)
{
    if (!hasFixedNow_) SetFixedClock(std::chrono::system_clock::now());
    fixedNow_ += d;
}

int Time::BeginFrame(float dt, double realDelta)
{
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    realtime_ += realDelta;
    const double scaled = static_cast<double>(dt) * static_cast<double>(timeScale_);
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;

    // Fixed steps follow scaled time and carry the remainder to the next frame. The small tolerance
    // keeps 0.05 + 0.03 at exactly four 0.02 steps despite float rounding.
    fixedAccumulator_ += scaled;
    const double step = fixedDeltaTime_;
    int steps = 0;
    // With a step of 0.02, a scaled delta of 0.05 gives two steps and carries about 0.01 over. At
    // time scale 0 nothing accumulates.
    while (fixedAccumulator_ + 1e-7 >= step && step > 0) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    // The tolerance can let the last subtraction end just below zero.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

void Time::BeginFixedStep()
{
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void Time::EndFixedSteps()
{
    inFixedStep_ = false;
}

} // namespace platform::engine
