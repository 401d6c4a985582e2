#include "server/RegisterTypes.h"

namespace server {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
