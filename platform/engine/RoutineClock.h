#pragma once

#include <cstdint>

namespace platform::engine {

class Time;

// The clocks routine waits are measured on: the frame count, scaled time and unscaled time.
// The application feeds them from its Time; tests without an application drive a manual one.
class IRoutineClock {
public:
    virtual ~IRoutineClock() = default;
    virtual int64_t FrameCount() const = 0;
    virtual double ScaledTime() const = 0;
    virtual double UnscaledTime() const = 0;
};

// Reads an application's Time (which must outlive the clock).
class TimeRoutineClock final : public IRoutineClock {
public:
    explicit TimeRoutineClock(const Time& time) : time_(&time) {}
    int64_t FrameCount() const override;
    double ScaledTime() const override;
    double UnscaledTime() const override;

private:
    const Time* time_;
};

// A clock moved by hand: one Advance is one frame.
class ManualRoutineClock final : public IRoutineClock {
public:
    int64_t frame = 0;
    double scaled = 0;
    double unscaled = 0;

    void Advance(double dt, double timeScale = 1.0)
    {
        ++frame;
        scaled += dt * timeScale;
        unscaled += dt;
    }

    int64_t FrameCount() const override { return frame; }
    double ScaledTime() const override { return scaled; }
    double UnscaledTime() const override { return unscaled; }
};

} // namespace platform::engine
