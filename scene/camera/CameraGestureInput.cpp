/*
 * Turns swipe and pinch events into motion of the focus body and changes of zoom. Swipe events
 * only move a target position on the plane; the physics tick then gives the body a velocity
 * towards it, or lets that velocity decay once the finger lifts. Pinch events write the zoom to
 * the controller directly and take precedence over swipes while they last. Handlers are attached
 * when the input is enabled and detached when it is disabled or destroyed.
 */
#include "scene/camera/CameraGestureInput.h"

#include <glm/geometric.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/gestures/InterfacePointer.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraFocusPoint.h"

namespace scene {

using platform::gestures::Gestures;
using platform::gestures::PinchInfo;
using platform::gestures::SwipeInfo;

// Null when the controller, its focus point or the body is absent, so callers need a single check.
platform::engine::Rigidbody* CameraGestureInput::FocusBody() const
{
    auto* controller = cameraController.get();
    auto* point = controller ? controller->FocusPoint() : nullptr;
    return point ? point->Body() : nullptr;
}

glm::vec3 CameraGestureInput::CurrentPosition() const
{
    auto* b = FocusBody();
    // The origin also stands for a missing body, so a caller can't tell the two apart.
    return b ? b->position() : glm::vec3(0.0f);
}

void CameraGestureInput::OnInitialize()
{
    _raycastCache.clear();
    _screenPoints = {};
    _planePoints = {};
}

void CameraGestureInput::OnDispose()
{
    _raycastCache.clear();
    _currentState = eState::NONE;
}

void CameraGestureInput::OnInputEnabled()
{
    // A set pointer means the handlers are attached; returning here avoids attaching them twice
    // and overwriting the ids needed to remove them.
    if (_gestures) return;
    _gestures = &Gestures::Current();
    _swipeStartId = _gestures->onSwipeStart.Add([this](const SwipeInfo& s) { OnSwipeStart(s); });
    _swipeId = _gestures->onSwipe.Add([this](const SwipeInfo& s) { OnSwipe(s); });
    _swipeEndId = _gestures->onSwipeEnd.Add([this](const SwipeInfo& s) { OnSwipeEnd(s); });
    _pinchInId = _gestures->onPinchIn.Add([this](const PinchInfo& p) { OnPinchIn(p); });
    _pinchOutId = _gestures->onPinchOut.Add([this](const PinchInfo& p) { OnPinchOut(p); });
    _pinchId = _gestures->onPinch.Add([this](const PinchInfo& p) { OnPinch(p); });
    _pinchEndId = _gestures->onPinchEnd.Add([this](const PinchInfo& p) { OnPinchEnd(p); });
}

// The handlers capture this, so they have to be detached before the component goes. Clearing the
// pointer at the end makes a repeated call do nothing and lets a later enable attach again.
void CameraGestureInput::Unsubscribe()
{
    if (!_gestures) return;
    // The source may already be gone with its application at shutdown.
    if (auto* app = platform::engine::Application::TryCurrent(); app && app->GetService<Gestures>() == _gestures) {
        _gestures->onSwipeStart.Remove(_swipeStartId);
        _gestures->onSwipe.Remove(_swipeId);
        _gestures->onSwipeEnd.Remove(_swipeEndId);
        _gestures->onPinchIn.Remove(_pinchInId);
        _gestures->onPinchOut.Remove(_pinchOutId);
        _gestures->onPinch.Remove(_pinchId);
        _gestures->onPinchEnd.Remove(_pinchEndId);
    }
    _gestures = nullptr;
}

void CameraGestureInput::OnInputDisabled()
{
    // The swipe and zoom state stay as they are: a lock only stops the input from acting.
    Unsubscribe();
}

void CameraGestureInput::OnDestroy() { Unsubscribe(); }

void CameraGestureInput::OnSwipeStart(const SwipeInfo& swipe)
{
    // Cleared before the checks so that a rejected swipe also disarms the OnSwipe and OnSwipeEnd
    // calls that follow it.
    _isSwipeValid = false;
    _isMoving = false;
    auto* controller = cameraController.get();
    if (!controller || IsPointerOverUI(swipe.startPosition) || _isZooming) return;
    _isSwipeValid = true;
    _isMoving = true;
    // Starting from where the point stands now keeps a swipe begun during a glide from pulling
    // back to the previous target.
    if (auto* point = controller->FocusPoint()) _targetPosition = point->transform()->position();
    _currentState = eState::SWIPE;
    _screenPoints[0] = swipe.startPosition;
    // Counts the distance already covered between the start position and the current one.
    OnSwipe(swipe);
}

void CameraGestureInput::OnSwipe(const SwipeInfo& swipe)
{
    if (!_isSwipeValid || _isZooming || swipe.fingers > 1) return;
    auto* controller = cameraController.get();
    if (!controller) return;
    _screenPoints[1] = swipe.position;
    // Both screen points are cast through the camera as it stands now, so camera motion since the
    // last event doesn't enter the difference. If the ground point goes from x = 2 to x = 5, the
    // target moves by -3 in x.
    const auto first = controller->CalculateScreenPointInPlane(_screenPoints[0]);
    const auto second = controller->CalculateScreenPointInPlane(_screenPoints[1]);
    if (first.found && second.found) {
        _planePoints[0] = first.point;
        _planePoints[1] = second.point;
        // The ground under the finger stays under the finger.
        _targetPosition -= _planePoints[1] - _planePoints[0];
    } else {
        platform::engine::Log::Info("Unable to swipe, screen points could not be casted to movement plane.");
    }
    // Advances even after a failed cast, so the next step measures only its own movement.
    _screenPoints[0] = _screenPoints[1];
}

void CameraGestureInput::OnSwipeEnd(const SwipeInfo&)
{
    // The body keeps the velocity of the last swipe tick, and the glide starts from it.
    if (!_isZooming && _isMoving) _currentState = eState::SWIPE_INERTIA;
}

void CameraGestureInput::OnPinch(const PinchInfo&)
{
    if (_isZooming) return;
    // The physics tick leaves the velocity alone during a pinch, so a running glide has to be
    // stopped here or the body would keep drifting.
    if (_currentState == eState::SWIPE_INERTIA) FinishIntertia();
    _isZooming = true;
    _currentState = eState::PINCH;
}

void CameraGestureInput::OnPinchIn(const PinchInfo& pinch)
{
    // Zoom steps count only after OnPinch has opened the pinch. At a zoom speed of 0.05 and a
    // frame time of 0.02, a deltaPinch of 100 passes 0.1 to the controller.
    if (!_isZooming) return;
    if (auto* controller = cameraController.get())
        controller->ApplyZoomFactorDelta(pinch.deltaPinch * _zoomSpeed * platform::engine::Time::Current().deltaTime());
}

void CameraGestureInput::OnPinchOut(const PinchInfo& pinch)
{
    if (!_isZooming) return;
    if (auto* controller = cameraController.get())
        controller->ApplyZoomFactorDelta(-pinch.deltaPinch * _zoomSpeed * platform::engine::Time::Current().deltaTime());
}

void CameraGestureInput::OnPinchEnd(const PinchInfo&)
{
    if (!_isZooming) return;
    _isZooming = false;
    _currentState = eState::NONE;
}

void CameraGestureInput::OnPhysicsTicked(float fixedDeltaTime)
{
    auto* b = FocusBody();
    if (!b) return;
    if (_currentState == eState::SWIPE) {
        // The speed is proportional to the distance left: 2 units away at a gain of 5 gives 10,
        // easing off near the target.
        b->SetVelocity((_targetPosition - b->position()) * _movementSpeed);
    } else if (_currentState == eState::SWIPE_INERTIA) {
        const glm::vec3 v = b->velocity();
        // Takes a share of the velocity each tick: at a reduction of 5 and a step of 0.02, a speed
        // of 10 becomes 9, then 8.1. The product of the two must stay below 1 for the velocity to
        // shrink without reversing.
        b->SetVelocity(v - v * _innertiaReduction * fixedDeltaTime);
        // Proportional decay only approaches zero, so this threshold is what ends the glide.
        if (glm::length(b->velocity()) < 0.01f) FinishIntertia();
    }
}

void CameraGestureInput::FinishIntertia()
{
    if (auto* b = FocusBody()) b->SetVelocity(glm::vec3(0.0f));
    _currentState = eState::NONE;
    _isMoving = false;
}

bool CameraGestureInput::IsPointerOverUI(const glm::vec2& screenPosition)
{
    const auto& pointer = platform::gestures::InterfacePointer::Current();
    // Without an interface nothing can cover the touch, so the swipe is accepted.
    if (!pointer.HasInterface()) return false;
    pointer.Raycast(screenPosition, _raycastCache);
    return !_raycastCache.empty();
}

void CameraGestureInput::OnTicked(float) {}

} // namespace scene
