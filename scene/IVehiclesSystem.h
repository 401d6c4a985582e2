#pragma once

namespace scene {

// The vehicles of the city's traffic.
class IVehiclesSystem {
public:
    virtual ~IVehiclesSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace scene
