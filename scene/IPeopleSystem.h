#pragma once

namespace scene {

// The passers-by of the city.
class IPeopleSystem {
public:
    virtual ~IPeopleSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace scene
