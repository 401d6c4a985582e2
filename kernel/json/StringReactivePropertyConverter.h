#pragma once

#include "kernel/json/ReactivePropertyConverter.h"

#include <cstdint>
#include <string>

namespace kernel {

// Converts std::shared_ptr<StringReactiveProperty>, exactly, as the bare current value.
class StringReactivePropertyConverter : public ReactivePropertyConverter<std::string> {};

} // namespace kernel
