/*
 * Makes the server side's component types known to the engine's type registry under fixed names.
 * Five are registered directly, and the other areas add theirs through their own functions on the
 * same registry.
 */
#include "server/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "server/login/LoginTypes.h"
#include "server/DICoreServerInstaller.h"
#include "server/DITaskManagerInstaller.h"
#include "server/analytics/RegisterPlayerServiceTypes.h"
#include "server/assets/DIBundleInstaller.h"
#include "server/calls/WebCallJsonEngine.h"
#include "server/gamedata/TaskInitWarehouses.h"
#include "server/login/RegisterStartupTypes.h"
#include "server/gamedata/installers/RegisterGameDataInstallers.h"

namespace server {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    // The name is a separate string that does not follow a rename of the class, so data that
    // refers to it depends on it staying unchanged.
    registry.RegisterComponent<DICoreServerInstaller>("DICoreServerInstaller");
    registry.RegisterComponent<DITaskManagerInstaller>("DITaskManagerInstaller");
    registry.RegisterComponent<WebCallJsonEngine>("WebCallJsonEngine");
    registry.RegisterComponent<assets::DIBundleInstaller>("DIBundleInstaller");
    registry.RegisterComponent<gamedata::TaskInitWarehouses>("TaskInitWarehouses");
    analytics::RegisterPlayerServiceTypes(registry);
    RegisterStartupTypes(registry);
    RegisterLoginTypes(registry);
    gamedata::RegisterGameDataInstallers(registry);
}
}
