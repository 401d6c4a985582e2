/*
 * Binds the shared resources module, the views pool, the two view templates and the transfer
 * service. Binding the pool here is what lets ResourcesSystem find its optional one.
 */
#include "game/resources/ResourcesGameInstaller.h"

#include "game/resources/ResourceContainerTansferService.h"
#include "game/resources/ResourceContainerWorldView.h"
#include "game/resources/ResourceContainersPool.h"
#include "game/resources/ResourcesModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/TemplateBinding.h"

namespace game::resources {

void ResourcesGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<ResourcesModuleInstaller>();
    container.Bind<IResourceContainersPool>().To<ResourceContainersPool>().AsSingle();
    // Both templates are bound as the same class, so only the id separates them when the pool
    // resolves.
    container.Bind<ResourceContainerWorldView>()
        .WithId(ResourceContainersPool::FIRE_TEMPLATE_ID)
        .FromTemplate<ResourceContainerWorldView>(FIRE_VIEW_TEMPLATE);
    container.Bind<ResourceContainerWorldView>()
        .WithId(ResourceContainersPool::WATER_TEMPLATE_ID)
        .FromTemplate<ResourceContainerWorldView>(WATER_VIEW_TEMPLATE);
    // Bound under both the interface and its own class, so either can be asked for.
    container.Bind<IResourceContainerTransferService, ResourceContainerTansferService>()
        .To<ResourceContainerTansferService>()
        .AsSingle();
}

} // namespace game::resources
