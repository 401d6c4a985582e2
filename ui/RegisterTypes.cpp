#include "ui/RegisterTypes.h"

namespace ui {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
}
}
