#include "server/DICoreServerInstaller.h"

#include "platform/di/Container.h"
#include "server/CountingWebCallEngine.h"
#include "server/UserModel.h"
#include "server/analytics/AnalyticsRoutingInstaller.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/login/ServerTimeControllerInstaller.h"

namespace server {

void DICoreServerInstaller::InstallBindings(platform::di::Container& container)
{
    // Until the analytics routing has an installer of its own in the scene or project context, the server
    // connection brings it: the assertion system and the calls report through it.
    if (!container.HasBinding<analytics::IAnalyticsProvider>()) analytics::AnalyticsRoutingInstaller::Install(container);
    ServerTimeControllerInstaller::Install(container);
    container.Bind<IWebCallEngine>().To<CountingWebCallEngine>().AsSingle();
    if (BindUserModel) container.Bind<UserModel>().AsSingle();
}

} // namespace server
