#pragma once

namespace game {

// The buildings of the districts.
class IBuildingsSystem {
public:
    virtual ~IBuildingsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace game
