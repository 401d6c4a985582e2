#pragma once

#include <cstdint>

namespace server {

// Where calls read "time_zone_diff": the whole hours of the device's offset from UTC, sign kept.
// The server clock implements it.
class IHoursDifferenceSource {
public:
    virtual ~IHoursDifferenceSource() = default;
    virtual std::int32_t GetHoursDifferenceWithServer() = 0;
};

} // namespace server
