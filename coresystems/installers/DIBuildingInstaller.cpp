/*
 * Binds the building factory, the installer's own rules object and a single building system into
 * the given container.
 */
#include "coresystems/installers/DIBuildingInstaller.h"

#include "coresystems/buildings/Building.h"
#include "coresystems/systems/BuildingSystem.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIBuildingInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindFactory<BuildingFactory>();
    // Given as an instance because the rules already exist in the installer; the container must
    // not build a second set.
    container.Bind<ornavik::buildings::BuildingsController>().FromInstance(_buildings);
    container.Bind<BuildingSystem>().AsSingle();
}

} // namespace coresystems
