/*
 * Binds the time interfaces to their implementations, each as a single instance.
 */
#include "game/time/TimeGameInstaller.h"

#include "game/time/ServerTimeService.h"
#include "game/time/TimeEventsListener.h"
#include "kernel/time/TimeService.h"
#include "platform/di/Container.h"
#include "server/login/ServerTimeController.h"

namespace game {

void TimeGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<kernel::ITimeService>().To<kernel::TimeService>().AsSingle();
    container.Bind<kernel::ITimeEventsListener>().To<TimeEventsListener>().AsSingle();
    // ServerTimeService takes its controller through the constructor and not through Inject, so
    // the argument's type has to be named in the binding.
    container.Bind<kernel::IServerTimeService>()
        .To<ServerTimeService>()
        .WithConstructor<server::ServerTimeController>()
        .AsSingle();
}

} // namespace game
