#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"
#include "scene/camera/CameraController.h"

namespace scene {

// The game scene's camera: the rig's controller (for the camera service alone), the camera service
// with the world and interface cameras, and the parent of the camera limits.
class CameraGameInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<CameraController> worldCameraController;
    platform::engine::Handle<platform::engine::Camera> worldCamera;
    platform::engine::Handle<platform::engine::Camera> uiCamera;
    platform::engine::Handle<platform::engine::GameObject> limitsContainer;

    void InstallBindings(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<CameraGameInstaller>& f)
    {
        f.Field("worldCameraController", &CameraGameInstaller::worldCameraController);
        f.Field("worldCamera", &CameraGameInstaller::worldCamera);
        f.Field("uiCamera", &CameraGameInstaller::uiCamera);
        f.Field("limitsContainer", &CameraGameInstaller::limitsContainer);
    }
};

} // namespace scene
