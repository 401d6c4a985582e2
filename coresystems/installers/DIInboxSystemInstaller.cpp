#include "coresystems/installers/DIInboxSystemInstaller.h"

#include "coresystems/systems/CoreInBoxSystem.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIInboxSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<CoreInBoxSystem>().AsSingle().NonLazy();
}

} // namespace coresystems
