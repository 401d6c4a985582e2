/*
 * Makes container controllers by resource type: the switch picks a pair of controller and model
 * classes and passes it to the Create template. Inject must come first, as the factories are
 * resolved there.
 */
#include "game/resources/ResourceFactory.h"

#include "game/resources/FireContainer.h"
#include "game/resources/WaterContainer.h"

namespace game::resources {

platform::di::NeedList ResourceFactory::Needs()
{
    return {platform::di::Need::Of<IResourceContainerModelFactory>(),
            platform::di::Need::Of<IResourceContainerControllerFactory>()};
}

void ResourceFactory::Inject(platform::di::Container& container)
{
    _modelFactory = container.Resolve<IResourceContainerModelFactory>();
    _controllerFactory = container.Resolve<IResourceContainerControllerFactory>();
}

std::shared_ptr<IResourceContainerController> ResourceFactory::Create(eResourceType type, eContainerType containerType)
{
    switch (type) {
    case eResourceType::Fire: return Create<FireContainer, FireModel>(containerType);
    case eResourceType::Water: return Create<WaterContainer, WaterModel>(containerType);
    // None and unlisted types are not refused: they get the plain controller and model.
    default: return Create<ResourceContainerController<ResourceContainerModel>, ResourceContainerModel>(containerType);
    }
}

} // namespace game::resources
