#pragma once

namespace platform::di {

// Enrolled by binding under this interface; runs at teardown in binding order, before objects are released.
// A lazy single that was never resolved is not created just to be disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace platform::di
