/*
 * Registers the scene view component of resource containers with the engine's type registry, under
 * its own class name.
 */
#include "game/resources/RegisterResourceTypes.h"

#include "game/resources/ResourceContainerWorldView.h"
#include "platform/engine/TypeRegistry.h"

namespace game::resources {

void RegisterResourceTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<ResourceContainerWorldView>("ResourceContainerWorldView");
}

} // namespace game::resources
