#pragma once

namespace game {

// The workshop upgrades.
class IUpgradesSystem {
public:
    virtual ~IUpgradesSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace game
