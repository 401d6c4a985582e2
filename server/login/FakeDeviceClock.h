#pragma once

#include "server/login/IDeviceClock.h"

namespace server {

// A device clock for tests: a settable UTC time and zone offset, moved only when asked, or by a fixed
// step after every read of UtcNow.
class FakeDeviceClock final : public IDeviceClock {
public:
    explicit FakeDeviceClock(std::chrono::system_clock::time_point utc = {},
                             std::chrono::seconds utcOffset = std::chrono::seconds(0))
        : _utc(utc), _offset(utcOffset)
    {
    }

    std::chrono::system_clock::time_point UtcNow() override
    {
        const auto now = _utc;
        _utc += _advanceOnRead;
        return now;
    }
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point) override { return _offset; }

    void Set(std::chrono::system_clock::time_point utc) { _utc = utc; }
    void SetUnixSeconds(long long seconds) { _utc = std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); }
    void Advance(std::chrono::system_clock::duration by) { _utc += by; }
    void SetUtcOffset(std::chrono::seconds offset) { _offset = offset; }
    // Every later read of UtcNow answers the current time and then moves the clock by `step`.
    void SetAdvanceOnRead(std::chrono::system_clock::duration step) { _advanceOnRead = step; }

private:
    std::chrono::system_clock::time_point _utc;
    std::chrono::seconds _offset;
    std::chrono::system_clock::duration _advanceOnRead{0};
};

} // namespace server
