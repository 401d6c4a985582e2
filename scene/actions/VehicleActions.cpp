/*
 * Base behaviour for actions on a vehicle, and the actions that move, turn and test one. OnEnter
 * finds the vehicle by id and only then calls OnEnterInternal, so entry code may use it unchecked.
 * Navigation orders finish at once without waiting for the drive, while a turn finishes when its
 * tween completes.
 */
#include "scene/actions/VehicleActions.h"

#include <cmath>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "platform/tween/TweenShortcuts.h"
#include "scene/vehicles/IVehiclesSystem.h"
#include "scene/vehicles/VehicleNavigationSubController.h"

namespace scene {

// ---- bases ----

void BaseVehicleAction::Inject(platform::di::Container& container)
{
    vehicleSystem = container.TryResolve<IVehiclesSystem>();
}

void BaseVehicleAction::OnEnter()
{
    // Looked up on each entry. After a failure vehicle is null and the action is not finished, so
    // update code must check it.
    vehicle = vehicleSystem ? vehicleSystem->Find(id.Get()) : nullptr;
    if (!vehicle) {
        kernel::Debug::LogError("Unable to enter action " + TypeName() + ". No vehicle with ID " + std::to_string(id.Get()) +
                                " found.");
        return;
    }
    OnEnterInternal();
}

void BaseVehicleAction::SendToMachine(const std::string& eventName)
{
    // An event param left empty means that nobody listens, so nothing is sent.
    if (!eventName.empty()) SendEvent(eventName);
}

// ---- vehicle actions ----

void MoveVehicleToPoint::OnEnterInternal()
{
    vehicle->Navigation->MoveTo(targetPoint.Get());
    Finish();
}

void PauseVehicle::OnEnterInternal()
{
    vehicle->Navigation->Pause();
    Finish();
}

void ResumeVehicle::OnEnterInternal()
{
    vehicle->Navigation->Resume();
    Finish();
}

void StopVehicle::OnEnterInternal()
{
    vehicle->Navigation->Stop();
    Finish();
}

void TeleportVehicle::OnEnterInternal()
{
    IVehicleView* view = vehicle->view();
    // With neither value set there is no teleport at all, not even to the current place.
    if (view && (position.IsSet() || rotation.IsSet())) {
        const glm::vec3 at = position.IsSet() ? position.Get() : view->Position();
        const glm::quat facing = rotation.IsSet() ? rotation.Get() : view->Rotation();
        vehicle->Navigation->Teleport(at, facing);
    }
    Finish();
}

void RotateVehicle::OnEnterInternal()
{
    IVehicleView* view = vehicle->view();
    if (!view || !view->Transform()) {
        Finish();
        return;
    }
    const glm::quat target = rotation.Get();
    const float angle = platform::engine::MathUtil::Angle(view->Rotation(), target);
    const float speed = view->RotationSpeed();
    // Refuses zero, negative and NaN speeds, and speeds so small that the division overflows.
    if (!(speed > 0.0f) || !std::isfinite(angle / speed)) {
        // A duration of angle / 0 would never end: turn at once instead.
        kernel::Debug::LogWarning("RotateVehicle: rotation speed " + std::to_string(speed) +
                                  " cannot time a turn; the vehicle turns at once.");
        view->SetRotation(target);
        Finish();
        return;
    }
    // An angle of 90 at speed 45 takes 2 seconds.
    _tween = platform::tween::DoRotate(*view->Transform(), platform::engine::MathUtil::ToEuler(target), angle / speed);
    _tween.SetEase(platform::tween::Ease::Linear).OnComplete([this] { Finish(); });
}

void RotateVehicle::OnExit()
{
    // Stops a turn cut short, so its completion cannot finish a state already left.
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

void IsOnCurve::OnEnterInternal()
{
    SendToMachine(vehicle->Navigation->IsOnCurve() ? yesEvent.Get() : noEvent.Get());
    Finish();
}

void IsTargetNear::Test()
{
    IVehicleView* view = vehicle ? vehicle->view() : nullptr;
    if (!view) return;
    // Strictly nearer: at exactly checkDistance the answer is no.
    const bool near = glm::distance(view->Position(), targetPosition.Get()) < checkDistance.Get();
    SendToMachine(near ? yesEvent.Get() : noEvent.Get());
}

void IsTargetNear::OnEnterInternal()
{
    _entered = true;
    // A single check finishes the action; the repeated one keeps running and sends an event on
    // every update.
    if (!checkEachFrame.Get()) {
        Test();
        Finish();
    }
}

void IsTargetNear::OnUpdate()
{
    if (_entered && checkEachFrame.Get()) Test();
}

} // namespace scene
