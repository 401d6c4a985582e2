/*
 * Enters the start-up components into the engine's type registry under text names, in one call
 * that keeps no state of its own. The set mixes installers, boot tasks, screens and a controller
 * from the kernel, so the installers and the objects their handles refer to are registered
 * together.
 */
#include "server/login/RegisterStartupTypes.h"

#include "kernel/mvc/PooledByTypeController.h"
#include "platform/engine/TypeRegistry.h"
#include "server/login/DIAuthenticationSystemInstaller.h"
#include "server/login/DIControllerInstaller.h"
#include "server/login/DefaultLoadingScreen.h"
#include "server/login/IdfaConfirmationMenu.h"
#include "server/login/IdfaInstaller.h"
#include "server/login/SetupTargetFrameRate.h"
#include "server/login/SplashScreen.h"
#include "server/login/TaskAuthenticate.h"
#include "server/login/TaskHideSplashScreen.h"
#include "server/login/TaskIDFATracking.h"
#include "server/login/TaskInitControllers.h"
#include "server/login/TaskInitRegionChat.h"
#include "server/login/TaskRefreshSplashScreen.h"

namespace server {

void RegisterStartupTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<DIAuthenticationSystemInstaller>("DIAuthenticationSystemInstaller");
    registry.RegisterComponent<TaskAuthenticate>("TaskAuthenticate");
    registry.RegisterComponent<SplashScreen>("SplashScreen");
    registry.RegisterComponent<TaskRefreshSplashScreen>("TaskRefreshSplashScreen");
    registry.RegisterComponent<TaskHideSplashScreen>("TaskHideSplashScreen");
    registry.RegisterComponent<core::TaskInitControllers>("TaskInitControllers");
    // Two classes in different namespaces are both called TaskInitControllers. The prefix keeps
    // their registered names apart; here the name therefore differs from the class name.
    registry.RegisterComponent<ornavik_kernel::TaskInitControllers>("KernelTaskInitControllers");
    registry.RegisterComponent<TaskInitRegionChat>("TaskInitRegionChat");
    registry.RegisterComponent<SetupTargetFrameRate>("SetupTargetFrameRate");
    registry.RegisterComponent<DefaultLoadingScreen>("DefaultLoadingScreen");
    registry.RegisterComponent<DIControllerInstaller>("DIControllerInstaller");
    // DIControllerInstaller holds a handle to this type and binds the instance it finds there, so
    // both are registered here.
    registry.RegisterComponent<kernel::PooledByTypeController>("PooledByTypeController");
    registry.RegisterComponent<IdfaInstaller>("IdfaInstaller");
    registry.RegisterComponent<TaskIDFATracking>("TaskIDFATracking");
    registry.RegisterComponent<IdfaConfirmationMenu>("IdfaConfirmationMenu");
}

} // namespace server
