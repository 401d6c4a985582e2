/*
 * Registers objects that already exist as instances, so the container hands out the ones set on
 * the installer; the notification provider is the exception and is bound by type. A missing kernel
 * or restart manager is logged and left unbound, and the remaining bindings still go ahead.
 */
#include "kernel/DIKernelInstaller.h"

#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/notifications/LocalNotificationProvider.h"

namespace kernel {

void DIKernelInstaller::InstallBindings(platform::di::Container& container)
{
    // Taking a shared pointer from the reference requires the container to be owned by one
    // already.
    container.Bind<platform::di::Container>()
        .WithId(kMainContainerId)
        .FromInstance(container.shared_from_this());
    container.Bind<KernelSettings>().FromInstance(SettingsOrDefaults(settings, "DIKernelInstaller.settings"));
    if (Kernel* k = kernel.get())
        container.BindInterfacesAndSelfTo<Kernel>().FromInstance(k);
    else
        platform::engine::Log::Error("DIKernelInstaller.kernel is not set; nothing starts the boot.");
    if (RestartManager* manager = restartManager.get())
        container.Bind<RestartManager>().FromInstance(manager);
    else
        platform::engine::Log::Error("DIKernelInstaller.restartManager is not set.");
    container.Bind<GameSettings>().FromInstance(SettingsOrDefaults(gameSettings, "DIKernelInstaller.gameSettings"));
    container.Bind<server::notifications::IPushNotificationProvider>()
        .To<server::notifications::LocalNotificationProvider>()
        .AsSingle();
}

} // namespace kernel
