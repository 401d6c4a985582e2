/*
 * Puts a controller that already exists in the scene into the container, so resolving its type
 * yields that very object.
 */
#include "server/login/DIControllerInstaller.h"

#include "kernel/mvc/PooledByTypeController.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace server {

void DIControllerInstaller::JsonFields(platform::json::FieldList<DIControllerInstaller>& f)
{
    f.Field("pooledByTypeController", &DIControllerInstaller::pooledByTypeController);
}

void DIControllerInstaller::InstallBindings(platform::di::Container& container)
{
    kernel::PooledByTypeController* controller = pooledByTypeController.get();
    if (!controller) {
        // Leaving before Bind keeps a null instance out of the container; with an unset handle the
        // type simply stays unbound by this installer.
        platform::engine::Log::Error("DIControllerInstaller: no pooled-by-type controller is set; nothing is bound");
        return;
    }
    container.Bind<kernel::PooledByTypeController>().FromInstance(controller);
}

} // namespace server
