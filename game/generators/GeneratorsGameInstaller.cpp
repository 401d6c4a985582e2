/*
 * Sets up the generators module in the container, then adds three single instances for the game's
 * side; IdleGeneratorCurrencyService, for one, is what idle generators pay through.
 */
#include "game/generators/GeneratorsGameInstaller.h"

#include "game/generators/GeneratorBonusesService.h"
#include "game/generators/GeneratorEventsListener.h"
#include "game/generators/GeneratorsModuleInstaller.h"
#include "game/generators/IdleGeneratorCurrencyService.h"
#include "platform/di/Container.h"

namespace game::generators {

void GeneratorsGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<GeneratorsModuleInstaller>();
    container.BindInterfacesTo<GeneratorEventsListener>().AsSingle();
    // Bound under its own type too, so code can resolve the concrete service.
    container.BindInterfacesAndSelfTo<GeneratorBonusesService>().AsSingle();
    container.BindInterfacesTo<IdleGeneratorCurrencyService>().AsSingle();
}

} // namespace game::generators
