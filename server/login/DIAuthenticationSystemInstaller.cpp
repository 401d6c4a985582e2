/*
 * Binds the sign-in interface to its Android implementation as a single shared instance, so code
 * that resolves IAuthenticationSystem does not depend on the platform class.
 */
#include "server/login/DIAuthenticationSystemInstaller.h"

#include "platform/di/Container.h"
#include "server/login/AndroidAuthenticationSystem.h"

namespace server {

void DIAuthenticationSystemInstaller::InstallBindings(platform::di::Container& container) { Install(container); }

void DIAuthenticationSystemInstaller::Install(platform::di::Container& container)
{
    container.Bind<IAuthenticationSystem>().To<AndroidAuthenticationSystem>().AsSingle();
}

} // namespace server
