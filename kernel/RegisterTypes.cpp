#include "kernel/RegisterTypes.h"

namespace kernel {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
