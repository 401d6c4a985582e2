/*
 * Binds one shared camera service built from the rig's handles, and offers the controller to that
 * service alone.
 */
#include "scene/camera/CameraGameInstaller.h"

#include "platform/di/Container.h"
#include "scene/camera/CameraService.h"

namespace scene {

void CameraGameInstaller::InstallBindings(platform::di::Container& container)
{
    if (auto* controller = worldCameraController.get())
        container.Bind<CameraController>().FromInstance(controller).WhenInjectedInto<CameraService>();
    container.Bind<ICameraService>()
        .To<CameraService>()
        .WithArguments(worldCameraController, worldCamera, uiCamera)
        .AsSingle();
    // The condition keeps this broad type from answering other classes' requests; when unset,
    // RefreshLimits does nothing.
    if (auto* limits = limitsContainer.get())
        container.Bind<platform::engine::GameObject>().FromInstance(limits).WhenInjectedInto<CameraService>();
}

} // namespace scene
