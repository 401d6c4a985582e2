/*
 * The interface method and the static Install make the same binding, so it can also be installed
 * without an installer object.
 */
#include "server/login/ServerTimeControllerInstaller.h"

#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "server/login/ServerTimeController.h"

namespace server {

void ServerTimeControllerInstaller::InstallBindings(platform::di::Container& container) { Install(container); }

void ServerTimeControllerInstaller::Install(platform::di::Container& container)
{
    // The dependencies are listed in the order of the constructor's parameters.
    container.BindInterfacesAndSelfTo<ServerTimeController>()
        .AsSingle()
        .WithConstructor<kernel::IMessageBusGlobalSubscriber, platform::di::Optional<IDeviceClock>>();
}

} // namespace server
