#include "meta/RegisterTypes.h"

namespace meta {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
