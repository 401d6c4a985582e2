#pragma once

namespace scene {

class CameraController;

// Told when a camera input is switched on or off.
class ICameraEventsListener {
public:
    virtual ~ICameraEventsListener() = default;
    virtual void OnCameraInputEnabled(CameraController& cameraController) = 0;
    virtual void OnCameraInputDisabled(CameraController& cameraController) = 0;
};

} // namespace scene
