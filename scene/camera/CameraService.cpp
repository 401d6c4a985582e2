/*
 * Forwards the game's camera requests to the controller, its input and its focus point. The
 * objects are held by handle and looked up on each call, so a missing one turns a command into a
 * no-op and a query into a fallback value. Locking works by switching the input off and then
 * either stopping the focus body or letting it chase an element; Unlock reverses both. Initialize,
 * Tick and TickPhysics pass straight through to the controller.
 */
#include "scene/camera/CameraService.h"

#include <algorithm>

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "scene/camera/CameraController.h"

namespace scene {

using platform::engine::GameObject;

CameraService::CameraService(platform::engine::Handle<CameraController> cameraController,
                             platform::engine::Handle<platform::engine::Camera> worldCamera,
                             platform::engine::Handle<platform::engine::Camera> uiCamera)
    : _cameraController(cameraController), _worldCamera(worldCamera), _uiCamera(uiCamera)
{
}

// Optional to match the TryResolve in Inject: a scene without camera limits can still use the
// service.
platform::di::NeedList CameraService::Needs() { return {platform::di::Need::Optional<GameObject>()}; }

void CameraService::Inject(platform::di::Container& container)
{
    if (auto limits = container.TryResolve<GameObject>()) _limitsParent = limits->handle();
}

float CameraService::ZoomFactor() const
{
    auto* controller = _cameraController.get();
    return controller ? controller->ZoomFactor() : 0.0f;
}

void CameraService::SetZoomFactor(float factor)
{
    if (auto* controller = _cameraController.get()) controller->SetZoomFactor(factor);
}

glm::vec3 CameraService::FocusedPoint() const
{
    auto* controller = _cameraController.get();
    if (!controller) return glm::vec3(0.0f);
    const auto centre = controller->CalculateFocusPointInPlane();
    // The origin stands both for a missing controller and for a view that misses the plane.
    return centre.found ? centre.point : glm::vec3(0.0f);
}

void CameraService::Initialize()
{
    if (auto* controller = _cameraController.get()) controller->Initialize();
}

void CameraService::Tick(float deltaTime)
{
    if (auto* controller = _cameraController.get()) controller->Tick(deltaTime);
}

void CameraService::TickPhysics(float deltaTime)
{
    if (auto* controller = _cameraController.get()) controller->TickPhysics(deltaTime);
}

void CameraService::ZoomTo(float zoomFactor, float duration)
{
    // Only the end value is clamped. The OutBack ease passes it by about a tenth of the distance
    // before settling, so a run from 0 to 0.5 peaks near 0.55.
    const float target = std::clamp(zoomFactor, 0.0f, 1.0f);
    auto* controller = _cameraController.get();
    if (!controller) {
        // Without a controller a tween would have nothing to write to, every frame of its run.
        kernel::Debug::Log("WorldCameraZoom is null.");
        return;
    }
    const float start = controller->ZoomFactor();
    // Each tween writes every frame until it ends; one started later writes after an earlier one, so
    // its value stands.
    platform::tween::TweenManager::Current()
        .To<float>([start] { return start; },
                   [handle = _cameraController](float value) {
                       // Captures the handle, not the pointer, because the controller may be
                       // destroyed while the tween is still running.
                       if (auto* c = handle.get()) c->SetZoomFactor(value);
                   },
                   target, duration)
        .SetEase(platform::tween::Ease::OutBack, 1.70158f);
}

void CameraService::Lock()
{
    auto* controller = _cameraController.get();
    if (!controller) return;
    if (auto* input = controller->Input()) input->Disable();
    // Disabling the input stops new velocity writes but leaves the body with its last one, so it
    // is zeroed here.
    if (auto* focus = controller->FocusPoint()) focus->ResetVelocity();
}

void CameraService::LockOnElement(GameObject* element)
{
    auto* controller = _cameraController.get();
    if (!controller) return;
    // The input and the chase both set the velocity of the same body, so the input has to be off
    // before the chase begins. A null element leaves the focus with nothing to follow.
    if (auto* input = controller->Input()) input->Disable();
    if (auto* focus = controller->FocusPoint()) focus->FollowObject(element);
    SetElementLockedOn(element);
}

void CameraService::Unlock()
{
    if (auto* controller = _cameraController.get()) {
        // Locks aren't counted: one Unlock ends any number of them, and Enable does nothing if the
        // input is already on.
        if (auto* input = controller->Input()) input->Enable();
        if (auto* focus = controller->FocusPoint()) focus->StopFollowingObject();
    }
    _elementLockedOn.Reset();
}

void CameraService::SetElementLockedOn(GameObject* element)
{
    _elementLockedOn = element ? element->handle() : platform::engine::Handle<GameObject>();
}

void CameraService::FocusOnPoint(const glm::vec3& point)
{
    if (auto* controller = _cameraController.get()) controller->FocusOnPoint(point);
}

void CameraService::HideWorldCamera()
{
    if (auto* camera = _worldCamera.get()) camera->SetEnabled(false);
}

void CameraService::ShowWorldCamera()
{
    if (auto* camera = _worldCamera.get()) camera->SetEnabled(true);
}

void CameraService::HideUICamera()
{
    if (auto* camera = _uiCamera.get()) camera->SetEnabled(false);
}

void CameraService::ShowUICamera()
{
    if (auto* camera = _uiCamera.get()) camera->SetEnabled(true);
}

void CameraService::RefreshLimits(int lastUnlockedDistrictNumber)
{
    auto* parent = _limitsParent.get();
    if (!parent) return;
    const int count = parent->transform()->childCount();
    // Also guards the clamp below, whose upper bound would otherwise be -1, less than its lower
    // bound.
    if (count == 0) return;
    // District numbers start at 1 and children at 0. With four children, district 3 selects child
    // 2, district 0 selects child 0 and district 9 selects child 3.
    const int active = std::clamp(lastUnlockedDistrictNumber - 1, 0, count - 1);
    // Visits every child, so exactly one set of limits stays active whatever was active before.
    for (int i = 0; i < count; ++i) parent->transform()->GetChild(i)->gameObject()->SetActive(i == active);
}

glm::vec2 CameraService::CalculateScreenPoint(const glm::vec3& worldPoint) const
{
    if (auto* camera = _worldCamera.get()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
        return glm::vec2(screen.x, screen.y);
    }
    // Without a camera there is no projection, and the world x and y come back unchanged.
    return glm::vec2(worldPoint.x, worldPoint.y);
}

} // namespace scene
