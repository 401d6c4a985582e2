#pragma once

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/StateMachine.h"

namespace platform::fsm {

// "Wait": finishes once `time` seconds of its machine's updates have passed (unscaled with
// `realTime`), then sends `finishEvent` when set. Time passes only while the machine is updated.
class WaitAction : public FsmAction {
    // What an update reads, kept ahead of the (large) parameters so that, with the base's update
    // fields, a waiting machine's update touches one line of the action. Taken from the
    // parameters on entry: bound ones keep reading their variable, literals do not change once
    // built.
    float elapsed_ = 0.0f;
    float timeLiteral_ = 0.0f;
    bool realTimeLiteral_ = false;
    // The bound variable's value, or the literal above.
    const float* limit_ = &timeLiteral_;
    const bool* real_ = &realTimeLiteral_;

public:
    FloatParam time{this, "time"};
    EventParam finishEvent{this, "finishEvent", kOptional};
    BoolParam realTime{this, "realTime", kOptional, false};

    WaitAction();

    void OnEnter() override;
    // Final: machines call Step directly.
    void OnUpdate() final;
    float Elapsed() const { return elapsed_; }
    // One update; in line so that hosts expecting waits (StateMachine::UpdateExpecting) run it
    // without a call.
    static void Step(FsmAction& self);
    // Step with the given deltas when it leaves the wait running; false, with nothing changed,
    // when it would finish it (the caller then runs the full update).
    static bool StepUnlessDone(FsmAction& self, float deltaTime, float unscaledDeltaTime);

private:
    void Done();
};

inline void WaitAction::Step(FsmAction& self) {
    auto& wait = static_cast<WaitAction&>(self);
    wait.elapsed_ += wait.Machine().DeltaTime(*wait.real_);
    if (wait.elapsed_ >= *wait.limit_) wait.Done();
}

inline bool WaitAction::StepUnlessDone(FsmAction& self, float deltaTime, float unscaledDeltaTime) {
    auto& wait = static_cast<WaitAction&>(self);
    const float elapsed = wait.elapsed_ + (*wait.real_ ? unscaledDeltaTime : deltaTime);
    // Not `elapsed >= limit`: a NaN goes the full way too, which keeps it exactly as Step has it.
    if (!(elapsed < *wait.limit_)) return false;
    wait.elapsed_ = elapsed;
    return true;
}

// "SendEvent": sends `eventName` to its own machine, or to the machine on `target`.
class SendEventAction : public FsmAction {
public:
    EventParam eventName{this, "eventName"};
    ObjectParam target{this, "target", kOptional};

    void OnEnter() override;
};

// "SetVariable": writes `value` into the variable bound to `variable`.
class SetVariableAction : public FsmAction {
public:
    AnyParam variable{this,
                      "variable",
                      {VarKind::Float, VarKind::Int, VarKind::String, VarKind::Bool, VarKind::Object, VarKind::Vector3,
                       VarKind::Quaternion},
                      kOutput};
    AnyParam value{this, "value", {}, kRequired, &variable};

    void OnEnter() override;
};

// "Compare": `a` against `b` (int, float, string or bool; floats and ints within `tolerance`
// count as equal). Sends `equalEvent` when equal; otherwise `lessEvent` or `greaterEvent` when
// set, else `notEqualEvent` when set.
class CompareAction : public FsmAction {
public:
    AnyParam a{this, "a", {VarKind::Int, VarKind::Float, VarKind::String, VarKind::Bool}};
    AnyParam b{this, "b", {}, kRequired, &a};
    FloatParam tolerance{this, "tolerance", kOptional, 0.0f};
    EventParam equalEvent{this, "equalEvent", kOptional};
    EventParam lessEvent{this, "lessEvent", kOptional};
    EventParam greaterEvent{this, "greaterEvent", kOptional};
    EventParam notEqualEvent{this, "notEqualEvent", kOptional};

    void OnEnter() override;
};

// "ApplicationQuit": asks the running application to quit once the current frame has ended, so the quit
// callbacks (and whatever saves on them) run outside the machine's own update; then finishes.
class ApplicationQuitAction : public FsmAction {
public:
    void OnEnter() override;
};

// Registers "Wait", "SendEvent", "SetVariable", "Compare" and "ApplicationQuit".
void RegisterBuiltInActions(ActionRegistry& registry);

} // namespace platform::fsm
