#pragma once

#include <cstdint>

namespace kernel {

// The server's clock.
class IServerTimeService {
public:
    virtual ~IServerTimeService() = default;
    // Unix seconds.
    virtual int32_t ServerTimeStamp() const = 0;
};

} // namespace kernel
