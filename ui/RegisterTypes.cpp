#include "ui/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/framework/LoadingScreen.h"

namespace ui {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
}
}
