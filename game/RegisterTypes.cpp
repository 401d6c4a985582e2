#include "game/RegisterTypes.h"

namespace game {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
