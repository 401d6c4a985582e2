/*
 * Registers with the container a factory for generator controllers and a calculator made anew for
 * each use, and, in a separate installer, one shared service that answers both bonus ports.
 */
#include "game/idle/IdleCalculatorController.h"
#include "game/idle/IdleGeneratorController.h"
#include "game/idle/IdleGeneratorDefaultGameInstaller.h"
#include "game/idle/IdleGeneratorDefaultService.h"
#include "game/idle/IdleGeneratorModuleInstaller.h"

namespace game::idle {

void IdleGeneratorModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindFactory<IdleGeneratorController::Factory>();
    // Transient, because each controller keeps a calculator of its own.
    container.Bind<IdleCalculatorController>().AsTransient();
}

void IdleGeneratorDefaultGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<IdleGeneratorDefaultService>().AsSingle();
}

} // namespace game::idle
