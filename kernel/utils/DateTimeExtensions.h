#pragma once

#include "kernel/utils/ExtensionsUtil.h"

#include <chrono>
#include <cstdint>

namespace kernel {

// Unix-time conversion for any system-clock time point (the clock's own precision included).
struct DateTimeExtensions {
    template <class Duration>
    static std::int32_t ToTimestamp(std::chrono::sys_time<Duration> time)
    {
        return ExtensionsUtil::ToTimestamp(std::chrono::time_point_cast<DateTime::duration>(time));
    }
};

} // namespace kernel
