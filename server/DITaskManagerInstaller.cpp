/*
 * Hands the task manager settings to the container as one ready instance, so whoever resolves them
 * shares the same object.
 */
#include "server/DITaskManagerInstaller.h"

#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"

namespace server {

void DITaskManagerInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<kernel::TaskManagerSettings>().FromInstance(
        kernel::SettingsOrDefaults(settings, "DITaskManagerInstaller.settings"));
}

} // namespace server
