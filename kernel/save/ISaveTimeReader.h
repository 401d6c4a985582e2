#pragma once

#include <cstdint>

namespace kernel {

class ISaveTimeReader {
public:
    virtual ~ISaveTimeReader() = default;
    // Unix seconds of the server clock.
    virtual std::int32_t GetCurrentTimestamp() = 0;
};

} // namespace kernel
