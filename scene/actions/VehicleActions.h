/*
 * Declares the state-machine actions that work on one vehicle. Each overrides OnEnterInternal,
 * which the base calls once the vehicle is found. RotateVehicle and IsTargetNear also keep state
 * between entry and exit, and reset it in OnExit so that the action can be entered again.
 */
#pragma once

#include "platform/tween/Tween.h"
#include "scene/actions/BaseVehicleAction.h"

namespace scene {

class MoveVehicleToPoint final : public BaseVehicleAction {
public:
    platform::fsm::Vector3Param targetPoint{this, "targetPoint"};

protected:
    void OnEnterInternal() override;
};

class PauseVehicle final : public BaseVehicleAction {
protected:
    void OnEnterInternal() override;
};

class ResumeVehicle final : public BaseVehicleAction {
protected:
    void OnEnterInternal() override;
};

class StopVehicle final : public BaseVehicleAction {
protected:
    void OnEnterInternal() override;
};

// Places the vehicle; an unset position or rotation keeps the view's own.
class TeleportVehicle final : public BaseVehicleAction {
public:
    platform::fsm::Vector3Param position{this, "position", platform::fsm::kOptional};
    platform::fsm::QuaternionParam rotation{this, "rotation", platform::fsm::kOptional};

protected:
    void OnEnterInternal() override;
};

// Turns the view to a rotation at its rotation speed, the shortest way.
class RotateVehicle final : public BaseVehicleAction {
public:
    platform::fsm::QuaternionParam rotation{this, "rotation"};
    void OnExit() override;

protected:
    void OnEnterInternal() override;

private:
    // Kept so that OnExit can stop a turn still running.
    platform::tween::Tween _tween;
};

// Answers once on entry with one of two events; an unset event sends nothing.
class IsOnCurve final : public BaseVehicleAction {
public:
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};

protected:
    void OnEnterInternal() override;
};

class IsTargetNear final : public BaseVehicleAction {
public:
    // Read on entry and on every update: false tests once and finishes, true goes on testing.
    platform::fsm::BoolParam checkEachFrame{this, "checkEachFrame", platform::fsm::kOptional, false};
    platform::fsm::FloatParam checkDistance{this, "checkDistance", platform::fsm::kOptional, 2.0f};
    platform::fsm::Vector3Param targetPosition{this, "targetPosition"};
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};
    void OnUpdate() override;
    void OnExit() override { _entered = false; }

protected:
    void OnEnterInternal() override;

private:
    // Sends one answer per call, or none when the vehicle or its view is missing.
    void Test();
    // Set only by an entry that found its vehicle, so updates after a failed entry test nothing.
    bool _entered = false;
};

} // namespace scene
