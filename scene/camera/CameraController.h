#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/PhysicsTypes.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"
#include "scene/camera/CameraFocusPoint.h"
#include "scene/camera/CameraInput.h"

namespace scene {

// The city camera: it hangs above a focus point and glides, critically damped, to where the centre
// of its view falls on that point. Zoom is a factor in 0..1 between a near and a far distance (the
// orthographic size for an orthographic camera). Knows nothing of the game.
class CameraController : public platform::engine::Component {
public:
    // Where the centre of the view would fall, or nothing when the ray misses the plane.
    struct PlanePoint {
        bool found = false;
        glm::vec3 point{0.0f};
    };

    platform::engine::Handle<platform::engine::Camera> worldCamera;
    platform::engine::Handle<CameraFocusPoint> focusPoint;
    platform::engine::Handle<CameraInput> input;
    float followSpeed = 20.0f;
    float nearZoom = 5.0f;
    float farZoom = 10.0f;
    float zoomFactor = 0.0f;
    bool initializeOnStart = true;
    bool tickOnUpdate = true;
    bool tickOnFixedUpdate = true;

    float ZoomFactor() const { return zoomFactor; }
    float NearZoom() const { return nearZoom; }
    float FarZoom() const { return farZoom; }
    CameraFocusPoint* FocusPoint() const { return focusPoint.get(); }
    CameraInput* Input() const { return input.get(); }
    // The smoothing's velocity, kept from frame to frame; settable to resume a glide.
    const glm::vec3& CurrentVelocity() const { return _currentVelocity; }
    void SetCurrentVelocity(const glm::vec3& velocity) { _currentVelocity = velocity; }

    void Initialize();
    void Dispose();
    void Tick(float deltaTime);
    void TickPhysics(float fixedDeltaTime);

    void SetZoomFactor(float factor);
    void ApplyZoomFactorDelta(float delta);
    void SetNearZoom(float value);
    void SetFarZoom(float value);

    void SetPlaneHeight(float height);
    void FocusOnPoint(const glm::vec3& point);

    PlanePoint CalculateFocusPointInPlane() const;
    PlanePoint CalculateViewportPointInPlane(const glm::vec2& viewportPoint) const;
    PlanePoint CalculateScreenPointInPlane(const glm::vec2& screenPoint) const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void JsonFields(platform::json::FieldList<CameraController>& f)
    {
        f.Field("worldCamera", &CameraController::worldCamera);
        f.Field("focusPoint", &CameraController::focusPoint);
        f.Field("input", &CameraController::input);
        f.Field("followSpeed", &CameraController::followSpeed);
        f.Field("nearZoom", &CameraController::nearZoom);
        f.Field("farZoom", &CameraController::farZoom);
        f.Field("zoomFactor", &CameraController::zoomFactor);
        f.Field("initializeOnStart", &CameraController::initializeOnStart);
        f.Field("tickOnUpdate", &CameraController::tickOnUpdate);
        f.Field("tickOnFixedUpdate", &CameraController::tickOnFixedUpdate);
    }

private:
    PlanePoint InPlane(const platform::engine::Ray& ray) const;
    // The camera position from which the centre of the view falls on `focus`.
    PlanePoint CameraPositionFor(const glm::vec3& focus);

    glm::vec3 _currentVelocity{0.0f};
    platform::engine::Plane _plane;
};

} // namespace scene
