#include "scene/RegisterTypes.h"

namespace scene {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
