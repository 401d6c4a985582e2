#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace scene {

class CameraController;
class ICameraEventsListener;

// The base of the inputs that drive a camera controller. Only Enable and Disable change IsEnabled;
// the ticks reach the input only while it is enabled.
class CameraInput : public platform::engine::Component {
public:
    platform::engine::Handle<CameraController> cameraController;

    bool IsEnabled() const { return _isEnabled; }
    void SetEventsListener(ICameraEventsListener* events) { _events = events; }

    void Initialize();
    void Dispose();
    void Enable();
    void Disable();
    void Tick(float deltaTime);
    void TickPhysics(float fixedDeltaTime);

    virtual void OnInputEnabled() = 0;
    virtual void OnInputDisabled() = 0;
    virtual void OnDispose() = 0;
    virtual void OnInitialize() = 0;
    virtual void OnTicked(float deltaTime) = 0;
    virtual void OnPhysicsTicked(float fixedDeltaTime) = 0;

    static void JsonFields(platform::json::FieldList<CameraInput>& f);

private:
    bool _isEnabled = false;
    ICameraEventsListener* _events = nullptr;
};

} // namespace scene
