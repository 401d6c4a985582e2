#include "game/generators/GeneratorsGameInstaller.h"

#include "game/generators/GeneratorEventsListener.h"
#include "game/generators/GeneratorsModuleInstaller.h"
#include "game/generators/IdleGeneratorCurrencyService.h"
#include "game/idle/IdleGeneratorDefaultService.h"
#include "platform/di/Container.h"

namespace game::generators {

void GeneratorsGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<GeneratorsModuleInstaller>();
    container.BindInterfacesTo<GeneratorEventsListener>().AsSingle();
    // No card, station or manager bonuses yet: prices are not reduced and production is not raised.
    container.BindInterfacesAndSelfTo<idle::IdleGeneratorDefaultService>().AsSingle();
    container.BindInterfacesTo<IdleGeneratorCurrencyService>().AsSingle();
}

} // namespace game::generators
