/*
 * Binds one buildings events dispatcher under its own type and two lifecycle interfaces.
 */
#include "coresystems/installers/DIBuildingsEventsDispatcher.h"

#include "coresystems/buildings/BuildingsEventsDispatcher.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIBuildingsEventsDispatcher::InstallBindings(platform::di::Container& container)
{
    // One binding covers all three types, so the object that is initialised and ticked is also the
    // one others resolve.
    container.Bind<BuildingsEventsDispatcher, platform::di::IInitializable, platform::di::ITickable>()
        .To<BuildingsEventsDispatcher>()
        .AsSingle();
}

} // namespace coresystems
