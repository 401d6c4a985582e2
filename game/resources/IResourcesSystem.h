#pragma once

namespace game {

// The water and fire containers of the city.
class IResourcesSystem {
public:
    virtual ~IResourcesSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace game
