#pragma once

namespace game {

// The districts of the city.
class IDistrictsSystem {
public:
    virtual ~IDistrictsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace game
