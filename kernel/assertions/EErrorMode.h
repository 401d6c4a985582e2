#pragma once

#include <cstdint>

namespace kernel {

// OnFalse is the ordinary mode: a check fails when its condition is false. OnTrue inverts it.
enum class EErrorMode : int32_t { OnTrue = 0, OnFalse = 1 };

} // namespace kernel
