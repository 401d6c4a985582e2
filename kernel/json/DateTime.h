#pragma once

#include <chrono>

namespace kernel {

// A calendar time as it is shown, with no zone, to the microsecond.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

} // namespace kernel
