/*
 * Joins the container factory and the views pool behind one object: Create goes to the factory,
 * Initialize and Dispose to the pool.
 */
#include "game/resources/ResourcesSystem.h"

#include "game/resources/IResourceContainersPool.h"
#include "platform/di/Container.h"

namespace game::resources {

platform::di::NeedList ResourcesSystem::Needs()
{
    return {platform::di::Need::Of<IResourceFactory>(), platform::di::Need::Optional<IResourceContainersPool>()};
}

void ResourcesSystem::Inject(platform::di::Container& container)
{
    _factory = container.Resolve<IResourceFactory>();
    // Stays null where no pool is bound; Initialize and Dispose then do nothing, while containers
    // can still be created.
    _viewsPool = container.TryResolve<IResourceContainersPool>();
}

void ResourcesSystem::Initialize()
{
    if (_viewsPool) _viewsPool->Initialize();
}

void ResourcesSystem::Dispose()
{
    if (_viewsPool) _viewsPool->Dispose();
}

std::shared_ptr<IResourceContainerController> ResourcesSystem::Create(eResourceType type, eContainerType containerType)
{
    return _factory ? _factory->Create(type, containerType) : nullptr;
}

} // namespace game::resources
