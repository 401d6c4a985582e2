#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/FsmParam.h"

namespace platform::di {
class Container;
}

namespace platform::engine {
class GameObject;
}

namespace platform::fsm {

class StateMachine;
class FsmState;

// A state's action, made by the action registry from its type name. Parameters are members
// declared with `this` as owner. Hooks: OnReset when the machine starts, OnEnter when its state
// is entered, OnUpdate on each update of the machine until it finishes, OnExit when the state
// is left (or the machine stops).
class alignas(64) FsmAction {
public:
    FsmAction() = default;
    virtual ~FsmAction() = default;
    FsmAction(const FsmAction&) = delete;
    FsmAction& operator=(const FsmAction&) = delete;

    virtual void OnReset() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // Gives the action its services; may run more than once.
    virtual void Inject(platform::di::Container& /*container*/) {}

    // Marks the action finished for this entry of its state; after the state was left it does
    // nothing. A state whose actions have all finished takes its "FINISHED" transition.
    void Finish();
    bool IsFinished() const { return finished_; }
    // Sends an event to the machine at any time; its current state decides.
    void SendEvent(std::string_view eventName);

    StateMachine& Machine() const { return *machine_; }
    FsmState& State() const { return *state_; }
    platform::engine::GameObject* Owner() const;
    const std::string& TypeName() const { return typeName_; }
    const std::vector<ParamBase*>& Params() const { return params_; }
    ParamBase* FindParam(std::string_view name) const;

protected:
    using UpdateFn = void (*)(FsmAction&);
    // For a type whose OnUpdate is final: updates call `update` directly instead of going
    // through the vtable, so they need not read the object's first cache line.
    void SetDirectUpdate(UpdateFn update) { update_ = update; }

private:
    friend class ParamBase;
    friend class StateMachine;
    friend class FsmRuntime;

    void RunUpdate() {
        if (update_) update_(*this);
        else OnUpdate();
    }

    // Read only when the action is built or reported on.
    std::string typeName_;
    std::vector<ParamBase*> params_;
    // What an update reads sits together on the second cache line (the type is line-aligned),
    // followed directly by the derived type's first members: a type that keeps what its own
    // OnUpdate reads first has an update touch that one line.
    FsmState* state_ = nullptr;
    StateMachine* machine_ = nullptr;
    UpdateFn update_ = nullptr;
    std::uint64_t entry_ = 0;
    bool entered_ = false;
    bool finished_ = false;
};

} // namespace platform::fsm
