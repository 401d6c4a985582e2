#pragma once

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/FsmAction.h"

namespace platform::fsm {

// "Wait": finishes once `time` seconds of its machine's updates have passed (unscaled with
// `realTime`), then sends `finishEvent` when set. Time passes only while the machine is updated.
class WaitAction : public FsmAction {
    // What an update reads, kept ahead of the (large) parameters so a waiting machine's update
    // touches one line of the action besides its header. Taken from the parameters on entry:
    // bound ones keep reading their variable, literals do not change once built.
    float elapsed_ = 0.0f;
    float timeLiteral_ = 0.0f;
    bool realTimeLiteral_ = false;
    const FsmFloat* timeVariable_ = nullptr;
    const FsmBool* realTimeVariable_ = nullptr;

public:
    FloatParam time{this, "time"};
    EventParam finishEvent{this, "finishEvent", kOptional};
    BoolParam realTime{this, "realTime", kOptional, false};

    void OnEnter() override;
    void OnUpdate() override;
    float Elapsed() const { return elapsed_; }

private:
    void Done();
};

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

// Registers "Wait", "SendEvent", "SetVariable" and "Compare".
void RegisterBuiltInActions(ActionRegistry& registry);

} // namespace platform::fsm
