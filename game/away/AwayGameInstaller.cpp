/*
 * Binds the services that measure, simulate and pay the time away.
 */
#include "game/away/AwayGameInstaller.h"

#include "game/away/AwayModuleInstaller.h"
#include "game/away/AwaySimulators.h"
#include "game/away/AwayTimeService.h"
#include "platform/di/Container.h"

namespace game {

void AwayGameInstaller::InstallBindings(platform::di::Container& container)
{
    // Binds IAwayService, whose implementation needs the clock and simulator ports bound in the
    // next two lines; without them it could not be resolved.
    container.Install<AwayModuleInstaller>();
    container.Bind<IAwayTimeService>().To<AwayTimeService>().AsSingle();
    container.Bind<IAwaySimulatorService>().To<AwaySimulatorService>().AsSingle();
    container.Bind<IAvgVehicleTravelTimeProvider>().To<AvgVehicleTravelTimeProvider>().AsSingle();
    // Bound by their own class, as the code that uses them asks for the concrete types.
    container.Bind<AwayApplierService>().AsSingle();
    container.Bind<AwayAccountingSimulatorService>().AsSingle();
    container.Bind<AwayDisastersSimulatorService>().AsSingle();
    container.Bind<AwayCitySimulatorService>().AsSingle();
}

} // namespace game
