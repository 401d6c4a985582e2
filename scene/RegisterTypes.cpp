#include "scene/RegisterTypes.h"
#include "scene/CitySceneInstaller.h"
#include "platform/engine/TypeRegistry.h"

namespace scene {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<CitySceneInstaller>("CitySceneInstaller");
}
}
