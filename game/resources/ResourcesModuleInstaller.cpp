/*
 * Binds the resources system and factory, and tells the container module how to make a container's
 * transfer part. That choice is left to MakeTransfer, which is passed in as a function and decides
 * from the owner it is given.
 */
#include "game/resources/ResourcesModuleInstaller.h"

#include "game/resources/ResourceContainerModuleInstaller.h"
#include "game/resources/ResourceFactory.h"
#include "game/resources/ResourcesSystem.h"
#include "game/resources/WaterContainer.h"
#include "game/resources/WaterTransferSubController.h"
#include "platform/di/Container.h"

namespace game::resources {

namespace {

std::shared_ptr<TransferSubController> MakeTransfer(platform::di::Container& container,
                                                    IResourceContainerController* owner)
{
    // The owner's class decides, not its resource type; a null owner fails the cast and gets the
    // plain TransferSubController.
    if (dynamic_cast<WaterContainer*>(owner) != nullptr) return container.Instantiate<WaterTransferSubController>(owner);
    return container.Instantiate<TransferSubController>(owner);
}

} // namespace

void ResourcesModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<ResourceContainerModuleInstaller>(ResourceContainerModuleInstaller::TransferProducer(MakeTransfer));
    container.Bind<IResourcesSystem>().To<ResourcesSystem>().AsSingle();
    container.Bind<IResourceFactory>().To<ResourceFactory>().AsSingle();
}

} // namespace game::resources
