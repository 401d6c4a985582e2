/*
 * Runs the idle module's installer, then adds the generators module's own bindings to the same
 * container. IdleGeneratorEventsListener is bound by its interface, which is how idle controllers,
 * resolving an optional IIdleGeneratorEventsListener, come to report their level-ups to it.
 */
#include "game/generators/GeneratorsModuleInstaller.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/GeneratorPersistenceService.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/GeneratorSystem.h"
#include "game/generators/IdleGeneratorEventsListener.h"
#include "game/idle/IdleGeneratorModuleInstaller.h"
#include "platform/di/Container.h"

namespace game::generators {

void GeneratorsModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<idle::IdleGeneratorModuleInstaller>();
    container.BindInterfacesTo<IdleGeneratorEventsListener>().AsSingle();
    container.Bind<GeneratorPersistenceService>().AsSingle();
    // Factories rather than single instances, as each generator needs a model, controller,
    // calculator and requirements part of its own.
    container.BindFactory<GeneratorModel::Factory>();
    container.BindFactory<GeneratorSystem::Controller::Factory>();
    container.BindFactory<GeneratorCalculator::Factory>();
    container.BindFactory<GeneratorRequirementsSubController::Factory>();
    container.BindInterfacesTo<GeneratorSystem>().AsSingle();
}

} // namespace game::generators
