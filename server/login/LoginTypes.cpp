/*
 * Makes the login components known to the engine's type registry, pairing each class with a text
 * name.
 */
#include "server/login/LoginTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "server/geoip/CallGeoIp.h"
#include "server/login/DIUserControllerInstaller.h"
#include "server/login/GenericDownloader.h"
#include "server/login/TaskLoginOrRegister.h"
#include "server/login/UserController.h"
#include "server/login/UserView.h"

namespace server {

void RegisterLoginTypes(platform::engine::TypeRegistry& registry)
{
    // Here each name equals its class name without the namespace. Renaming a class leaves its
    // string unchanged, so data that refers to the string is not affected by the rename.
    registry.RegisterComponent<TaskLoginOrRegister>("TaskLoginOrRegister");
    registry.RegisterComponent<CallGeoIp>("CallGeoIp");
    registry.RegisterComponent<GenericDownloader>("GenericDownloader");
    registry.RegisterComponent<UserController>("UserController");
    registry.RegisterComponent<UserView>("UserView");
    registry.RegisterComponent<DIUserControllerInstaller>("DIUserControllerInstaller");
}

} // namespace server
