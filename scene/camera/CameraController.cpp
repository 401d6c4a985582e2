/*
 * Moves a camera so that the centre of its view rests on a focus point, and sets its zoom between
 * a near and a far limit. The geometry goes through one horizontal plane: rays from the camera are
 * cut with it to learn which world point a screen or viewport position shows. Initialize has to
 * run first, as it finds the camera, input and focus point and sets the plane height. Tick then
 * eases the camera towards the focus and TickPhysics moves the focus itself, while FocusOnPoint
 * jumps there at once.
 */
#include "scene/camera/CameraController.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "scene/camera/CameraFocusPoint.h"
#include "scene/camera/CameraInput.h"

namespace scene {

using platform::engine::Log;
using platform::engine::MathUtil;

void CameraController::Initialize()
{
    // References already set are kept; the search fills in just the empty ones.
    if (!worldCamera.get()) worldCamera = GetComponent<platform::engine::Camera>();
    if (!input.get()) input = GetComponent<CameraInput>();
    if (!focusPoint.get()) {
        // The first focus point among the children, not one on the rig itself.
        for (auto* child : transform()->children()) {
            if (auto* point = child->gameObject()->GetComponentInChildren<CameraFocusPoint>(true)) {
                focusPoint = point;
                break;
            }
        }
    }
    if (auto* point = focusPoint.get()) {
        // The body's position is preferred to the transform's for the plane height, with a
        // component lookup in case the point does not hand out its body yet.
        auto* b = point->Body() ? point->Body() : point->GetComponent<platform::engine::Rigidbody>();
        SetPlaneHeight(b ? b->position().y : point->transform()->position().y);
    }
    if (auto* in = input.get()) {
        in->Enable();
        in->OnInitialize();
    }
    if (auto* point = focusPoint.get()) point->Initialize();
}

void CameraController::Dispose()
{
    if (auto* in = input.get()) in->Dispose();
}

void CameraController::SetPlaneHeight(float height)
{
    _plane = platform::engine::Plane(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, height, 0.0f));
}

// A ray that misses the plane, such as one parallel to it, gives a result whose found flag callers
// must test before using the point.
CameraController::PlanePoint CameraController::InPlane(const platform::engine::Ray& ray) const
{
    float enter = 0.0f;
    if (_plane.Raycast(ray, enter)) return PlanePoint{true, ray.GetPoint(enter)};
    return PlanePoint{};
}

CameraController::PlanePoint CameraController::CalculateViewportPointInPlane(const glm::vec2& viewportPoint) const
{
    auto* camera = worldCamera.get();
    if (!camera) return PlanePoint{};
    return InPlane(camera->ViewportPointToRay(viewportPoint));
}

CameraController::PlanePoint CameraController::CalculateScreenPointInPlane(const glm::vec2& screenPoint) const
{
    auto* camera = worldCamera.get();
    if (!camera) return PlanePoint{};
    return InPlane(camera->ScreenPointToRay(screenPoint));
}

CameraController::PlanePoint CameraController::CalculateFocusPointInPlane() const
{
    return CalculateViewportPointInPlane(glm::vec2(0.5f, 0.5f));
}

// Shifts the camera by the offset from the point now at the view centre to the wanted focus,
// keeping its rotation and its height above the plane. With the camera at (0, 10, -10), the centre
// at (0, 0, 0) and a focus of (5, 0, 3), the result is (5, 10, -7). The plane stays at the focus
// height afterwards, so later screen and viewport lookups use that height too.
CameraController::PlanePoint CameraController::CameraPositionFor(const glm::vec3& focus)
{
    SetPlaneHeight(focus.y);
    const PlanePoint centre = CalculateFocusPointInPlane();
    auto* camera = worldCamera.get();
    if (!centre.found || !camera) {
        Log::Info(fmt::format("Unable to calculate camera position to focus on point ({:.2f}, {:.2f}, {:.2f})", focus.x,
                              focus.y, focus.z));
        return PlanePoint{};
    }
    return PlanePoint{true, camera->transform()->position() + (focus - centre.point)};
}

void CameraController::Tick(float deltaTime)
{
    auto* point = focusPoint.get();
    if (!point) return;
    const PlanePoint target = CameraPositionFor(point->Position());
    if (target.found) {
        // A found target implies a live camera, so worldCamera needs no test of its own here.
        auto* cameraTransform = worldCamera->transform();
        const glm::vec3 moved =
            MathUtil::SmoothDamp(cameraTransform->position(), target.point, _currentVelocity, deltaTime, followSpeed,
                                 platform::engine::Time::Current().deltaTime());
        cameraTransform->SetPosition(moved);
    }
    if (auto* in = input.get(); in && in->IsEnabled()) in->OnTicked(deltaTime);
}

void CameraController::TickPhysics(float fixedDeltaTime)
{
    // The input goes first, so a followed object overrides the input's velocity.
    if (auto* in = input.get(); in && in->IsEnabled()) in->OnPhysicsTicked(fixedDeltaTime);
    if (auto* point = focusPoint.get()) point->TickPhysics(fixedDeltaTime);
}

// Factor 0 is nearZoom and 1 is farZoom: with limits 10 and 30, a factor of 0.25 gives 15. An
// orthographic camera takes that as its size; a perspective one is placed that far from the plane
// point at its view centre, which therefore stays centred. On an early return zoomFactor keeps its
// old value and still matches what the camera shows.
void CameraController::SetZoomFactor(float factor)
{
    auto* camera = worldCamera.get();
    if (!camera) return;
    factor = std::clamp(factor, 0.0f, 1.0f);
    const float distance = MathUtil::Lerp(nearZoom, farZoom, factor);
    if (camera->orthographic()) {
        camera->SetOrthographicSize(distance);
    } else {
        const PlanePoint centre = CalculateFocusPointInPlane();
        if (!centre.found) {
            Log::Info("Unable to find point in plane.");
            return;
        }
        auto* cameraTransform = camera->transform();
        const glm::vec3 toCentre = centre.point - cameraTransform->position();
        const float length = glm::length(toCentre);
        // A camera lying exactly on the centre point has no direction to normalise, so its forward
        // axis stands in and a division by zero is avoided.
        const glm::vec3 u = length > 0.0f ? toCentre / length : cameraTransform->forward();
        cameraTransform->SetPosition(centre.point - u * distance);
    }
    zoomFactor = factor;
}

void CameraController::ApplyZoomFactorDelta(float delta) { SetZoomFactor(std::clamp(zoomFactor + delta, 0.0f, 1.0f)); }

// Applies the current factor again, so the camera reflects the new limit at once rather than at
// the next zoom.
void CameraController::SetNearZoom(float value)
{
    nearZoom = value;
    SetZoomFactor(zoomFactor);
}

void CameraController::SetFarZoom(float value)
{
    farZoom = value;
    SetZoomFactor(zoomFactor);
}

// The focus point moves even when no camera position can be found; otherwise the next Tick would
// pull the camera back to the old focus.
void CameraController::FocusOnPoint(const glm::vec3& point)
{
    auto* focus = focusPoint.get();
    if (!focus) return;
    if (auto* b = focus->Body()) b->SetPosition(point);
    else focus->transform()->SetPosition(point);
    const PlanePoint target = CameraPositionFor(point);
    if (!target.found) return;
    worldCamera->transform()->SetPosition(target.point);
    focus->ResetVelocity();
}

void CameraController::Start()
{
    if (initializeOnStart) Initialize();
}

// With the flag off, Tick is left to whoever owns the controller. Using both would advance the
// follow and the input twice a frame.
void CameraController::Update()
{
    if (tickOnUpdate) Tick(platform::engine::Time::Current().deltaTime());
}

void CameraController::FixedUpdate()
{
    if (tickOnFixedUpdate) TickPhysics(platform::engine::Time::Current().fixedDeltaTime());
}

} // namespace scene
