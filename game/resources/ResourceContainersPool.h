/*
 * Declares the pool that lends fire and water views by resource type. Initialize must follow
 * Inject and come before the first Spawn, which answers null for other types and while no pool
 * exists.
 */
#pragma once

#include "game/resources/IResourceContainersPool.h"
#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"

#include <memory>

namespace game::resources {

class ResourceContainerWorldView;

// The fire and water views, each pooled from its template under its own holder object.
class ResourceContainersPool : public IResourceContainersPool, public platform::di::IInjectable {
public:
    // The ids tell two bindings of the same view class apart, so the installer must bind under
    // these same constants.
    static constexpr const char* FIRE_TEMPLATE_ID = "Fire";
    static constexpr const char* WATER_TEMPLATE_ID = "Water";
    static constexpr int INITIAL_SIZE = 10;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    IResourceContainerView* Spawn(int32_t resourceType) override;
    void Despawn(IResourceContainerView* view) override;

private:
    // Null before Initialize and after Dispose.
    std::unique_ptr<kernel::InternalPool<ResourceContainerWorldView>> _firePool;
    std::unique_ptr<kernel::InternalPool<ResourceContainerWorldView>> _waterPool;
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<ResourceContainerWorldView> _fireTemplate;
    std::shared_ptr<ResourceContainerWorldView> _waterTemplate;
};

} // namespace game::resources
