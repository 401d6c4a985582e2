#pragma once

#include <cstdint>

namespace game::resources {

class IResourceContainerView;

// The scene views of containers, by resource type.
class IResourceContainersPool {
public:
    virtual ~IResourceContainersPool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // None for a resource type without views.
    virtual IResourceContainerView* Spawn(int32_t resourceType) = 0;
    virtual void Despawn(IResourceContainerView* view) = 0;
};

} // namespace game::resources
