#pragma once

namespace platform::di {

class Container;

// Adds bindings to a container while it is being built. An installer may install others in place.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace platform::di
