#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

namespace kernel {

// Time helpers of game code. Only the conversions the server side needs live here so far.
struct DateTimeExtensions {
    // Whole seconds since 1970-01-01 00:00:00, fractions truncated toward zero (the kind of the time
    // is not looked at). Values outside 32 bits saturate at the limits.
    template <class Duration>
    static std::int32_t ToTimestamp(std::chrono::sys_time<Duration> time)
    {
        using namespace std::chrono;
        const auto seconds = duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
        if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(seconds);
    }
};

} // namespace kernel
