#include "server/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "server/DICoreServerInstaller.h"
#include "server/DITaskManagerInstaller.h"
#include "server/analytics/RegisterPlayerServiceTypes.h"
#include "server/calls/WebCallJsonEngine.h"
#include "server/gamedata/TaskInitWarehouses.h"

namespace server {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<DICoreServerInstaller>("DICoreServerInstaller");
    registry.RegisterComponent<DITaskManagerInstaller>("DITaskManagerInstaller");
    registry.RegisterComponent<WebCallJsonEngine>("WebCallJsonEngine");
    registry.RegisterComponent<gamedata::TaskInitWarehouses>("TaskInitWarehouses");
    analytics::RegisterPlayerServiceTypes(registry);
}
}
