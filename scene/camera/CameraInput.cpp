/*
 * Wraps the hooks of a concrete input in an enabled flag, so that enabling and disabling act once
 * per change and ticks pass only in between.
 */
#include "scene/camera/CameraInput.h"

#include "platform/engine/HandleFields.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/ICameraEventsListener.h"

namespace scene {

void CameraInput::JsonFields(platform::json::FieldList<CameraInput>& f)
{
    f.Field("cameraController", &CameraInput::cameraController);
}

void CameraInput::Initialize()
{
    // OnInputEnabled runs before OnInitialize here, so it can't rely on anything that OnInitialize
    // sets up.
    Enable();
    OnInitialize();
}

void CameraInput::Dispose()
{
    Disable();
    OnDispose();
}

void CameraInput::Enable()
{
    if (_isEnabled) return;
    _isEnabled = true;
    OnInputEnabled();
    // The listener hears of the change after the input has acted on it, and only when a controller
    // exists to pass along.
    if (_events)
        if (auto* controller = cameraController.get()) _events->OnCameraInputEnabled(*controller);
}

void CameraInput::Disable()
{
    if (!_isEnabled) return;
    _isEnabled = false;
    OnInputDisabled();
    if (_events)
        if (auto* controller = cameraController.get()) _events->OnCameraInputDisabled(*controller);
}

void CameraInput::Tick(float deltaTime)
{
    if (_isEnabled) OnTicked(deltaTime);
}

void CameraInput::TickPhysics(float fixedDeltaTime)
{
    if (_isEnabled) OnPhysicsTicked(fixedDeltaTime);
}

} // namespace scene
