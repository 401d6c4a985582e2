#include "devtools/RegisterTypes.h"

namespace devtools {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
