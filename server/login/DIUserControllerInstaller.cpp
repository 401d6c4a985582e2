/*
 * Publishes the scene's user controller and, read through it, the view it starts with.
 */
#include "server/login/DIUserControllerInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace server {

void DIUserControllerInstaller::InstallBindings(platform::di::Container& container)
{
    UserController* controller = userController.get();
    if (!controller) {
        platform::engine::Log::Error("DIUserControllerInstaller.userController is not set");
        return;
    }
    container.BindInterfacesAndSelfTo<UserController>().FromInstance(controller);
    // The view is optional: without an InitialView the controller is still bound and UserView gets
    // no binding here.
    if (UserView* view = controller->InitialView.get()) container.Bind<UserView>().FromInstance(view);
}

} // namespace server
