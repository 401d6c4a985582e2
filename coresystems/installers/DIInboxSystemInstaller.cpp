/*
 * Binds one inbox system, so the interface and the class lead to the same object.
 */
#include "coresystems/installers/DIInboxSystemInstaller.h"

#include "coresystems/inbox/CoreInBoxSystem.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIInboxSystemInstaller::InstallBindings(platform::di::Container& container)
{
    // The inbox takes weak references to itself when it sends, so it has to be held by a
    // shared_ptr.
    container.Bind<IInBoxSystem, CoreInBoxSystem>().To<CoreInBoxSystem>().AsSingle().NonLazy();
}

} // namespace coresystems
