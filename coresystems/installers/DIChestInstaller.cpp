#include "coresystems/installers/DIChestInstaller.h"

#include "coresystems/chests/ChestModel.h"
#include "coresystems/systems/ChestSystem.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIChestInstaller::InstallBindings(platform::di::Container& container)
{
    // The chest system declares no interfaces yet: its own type is all it is bound under.
    container.Bind<ChestSystem>().AsSingle();
    container.BindFactory<ChestFactory>();
}

} // namespace coresystems
