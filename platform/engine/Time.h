#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform::engine {

// The application's clocks. Scaled time is the one clock for routine waits, awaitable delays and
// tweens; unscaled time ignores the time scale; real time since startup is the wall clock in
// real-time runs and the sum of Step deltas in stepped runs.
class Time {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Shortcut to the current application's clocks (the application must exist).
    static Time& Current();

    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    // Inside a fixed step this answers the fixed delta.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double realtimeSinceStartupAsDouble() const { return realtime_; }
    int frameCount() const { return frameCount_; }

    // Inside a fixed step this is the fixed-step clock; elsewhere the frame's scaled time.
    float fixedTime() const { return static_cast<float>(fixedTime_); }

    float timeScale() const { return timeScale_; }
    // Negative or NaN is treated as 0, with a warning.
    void SetTimeScale(float scale);

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // A value <= 0 (or NaN) is refused with an error; the old value stays.
    bool SetFixedDeltaTime(float seconds);

    // Clamps measured real-time deltas only, never Step's.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);

    // Real-time runs pace to this; 0 or less means unpaced.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // True while the frame is inside its fixed-step phase.
    bool inFixedTimeStep() const { return inFixedStep_; }

    // The application clock: UTC now, and local now (the machine's zone). Tests set it.
    std::chrono::system_clock::time_point UtcNow() const;
    // Local wall time as a system_clock point shifted by the machine's UTC offset.
    std::chrono::system_clock::time_point Now() const;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // A fixed clock that only moves when the test moves it.
    void SetFixedClock(std::chrono::system_clock::time_point t);
    void AdvanceFixedClock(std::chrono::system_clock::duration d);
    void ResetClock() { clock_ = nullptr; }

    // --- driven by the application's frame loop ---
    // Begins a frame: `dt` is the frame's unscaled delta (already clamped for real-time runs),
    // `realDelta` the wall time to add to realtimeSinceStartup. Answers the number of fixed steps due.
    int BeginFrame(float dt, double realDelta);
    // Enters fixed step i of the frame (moves fixedTime by fixedDeltaTime).
    void BeginFixedStep();
    void EndFixedSteps();

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int targetFrameRate_ = -1;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    Clock clock_;
    std::chrono::system_clock::time_point fixedNow_{};
    bool hasFixedNow_ = false;
};

} // namespace platform::engine
