#pragma once

namespace platform::di {

// Enrolled by binding under this interface; runs once, in binding order, as the container's last build step.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace platform::di
