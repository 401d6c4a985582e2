#pragma once

namespace scene {

// The fire units of the stations.
class IUnitSystem {
public:
    virtual ~IUnitSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace scene
