#include "coresystems/RegisterTypes.h"

namespace coresystems {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
