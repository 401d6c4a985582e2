/*
 * Builds one pool of world views for fire and one for water, and hands views out and takes them
 * back. Inject collects the container and the two templates, Initialize makes the pools from them,
 * and Dispose drops them again. Outside the span between Initialize and Dispose, Spawn answers
 * null and Despawn does nothing. A view finds its way back through its own resource type, not
 * through a record kept here.
 */
#include "game/resources/ResourceContainersPool.h"

#include "game/resources/ResourceContainerWorldView.h"
#include "game/resources/eResourceType.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

namespace game::resources {

platform::di::NeedList ResourceContainersPool::Needs()
{
    return {platform::di::Need::Of<ResourceContainerWorldView>(FIRE_TEMPLATE_ID),
            platform::di::Need::Of<ResourceContainerWorldView>(WATER_TEMPLATE_ID)};
}

void ResourceContainersPool::Inject(platform::di::Container& container)
{
    // Held weakly so the pool does not keep the container alive; Initialize has to lock it and
    // gives up, with no pools made, when it is gone.
    _container = container.weak_from_this();
    _fireTemplate = container.Resolve<ResourceContainerWorldView>(FIRE_TEMPLATE_ID);
    _waterTemplate = container.Resolve<ResourceContainerWorldView>(WATER_TEMPLATE_ID);
}

void ResourceContainersPool::Initialize()
{
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (!container) {
        platform::engine::Log::Error("Resource views pool initialised without a live container");
        return;
    }
    platform::engine::GameObject* fireHolder = platform::engine::GameObject::Create("Fire_Pool");
    platform::engine::GameObject* waterHolder = platform::engine::GameObject::Create("Water_Pool");
    _firePool = std::make_unique<kernel::InternalPool<ResourceContainerWorldView>>(
        _fireTemplate.get(), fireHolder->transform(), INITIAL_SIZE, *container);
    _waterPool = std::make_unique<kernel::InternalPool<ResourceContainerWorldView>>(
        _waterTemplate.get(), waterHolder->transform(), INITIAL_SIZE, *container);
}

void ResourceContainersPool::Dispose()
{
    // The holder objects stay in the scene, which removes them with itself.
    if (_firePool) _firePool->Dispose();
    if (_waterPool) _waterPool->Dispose();
    _firePool.reset();
    _waterPool.reset();
}

IResourceContainerView* ResourceContainersPool::Spawn(int32_t resourceType)
{
    switch (static_cast<eResourceType>(resourceType)) {
    case eResourceType::Water: return _waterPool ? _waterPool->Spawn() : nullptr;
    case eResourceType::Fire: return _firePool ? _firePool->Spawn() : nullptr;
    default: return nullptr;
    }
}

void ResourceContainersPool::Despawn(IResourceContainerView* view)
{
    auto* worldView = dynamic_cast<ResourceContainerWorldView*>(view);
    if (!worldView) return;
    // The type was set by the view's Show, not by Spawn, so a view still at None goes back to
    // neither pool.
    switch (worldView->Type()) {
    case eResourceType::Water:
        if (_waterPool) _waterPool->Despawn(worldView);
        break;
    case eResourceType::Fire:
        if (_firePool) _firePool->Despawn(worldView);
        break;
    default: break;
    }
}

} // namespace game::resources
