#pragma once

namespace scene {

// The workers of the city.
class IWorkersSystem {
public:
    virtual ~IWorkersSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace scene
