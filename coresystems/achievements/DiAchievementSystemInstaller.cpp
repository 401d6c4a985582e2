/*
 * Binds one achievement system as a single instance, reachable through its interfaces and its own
 * type, with the container and the message bus as constructor arguments. The service argument is
 * not listed, so it keeps its null default and the system uses the shared service.
 */
#include "coresystems/achievements/DiAchievementSystemInstaller.h"

#include "coresystems/achievements/AchievementSystems.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"

namespace coresystems {

void DiAchievementSystemInstaller::InstallBindings(platform::di::Container& container)
{
    InstallAndroidSystem(container);
    InstallAndroidContainer(container);
}

void DiAchievementSystemInstaller::InstallAndroidSystem(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<AndroidAchievementSystem>()
        .AsSingle()
        .WithConstructor<IAchievementsContainer, kernel::IMessageBus>();
}

void DiAchievementSystemInstaller::InstalliOSystem(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<iOSAchievementSystem>()
        .AsSingle()
        .WithConstructor<IAchievementsContainer, kernel::IMessageBus>();
}

} // namespace coresystems
