#pragma once

namespace platform::di {

// Enrolled by binding under this interface; ticked once per frame with the scaled delta at the start of the
// component-update phase: the project container first, then scene containers in load order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace platform::di
