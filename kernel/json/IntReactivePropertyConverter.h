#pragma once

#include "kernel/json/ReactivePropertyConverter.h"

#include <cstdint>
#include <string>

namespace kernel {

// Converts std::shared_ptr<IntReactiveProperty>, exactly, as the bare current value.
class IntReactivePropertyConverter : public ReactivePropertyConverter<std::int32_t> {};

} // namespace kernel
