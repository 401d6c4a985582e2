#pragma once

namespace kernel {

// A clock in whole units of the provider's choosing (the clan cache passes server seconds).
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual int Time() const = 0;
};

} // namespace kernel
