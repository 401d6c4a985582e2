/*
 * Forwards an action's requests to its machine, doing nothing while none is attached, and looks up
 * parameters by name.
 */
#include "platform/fsm/FsmAction.h"

#include "platform/fsm/StateMachine.h"

namespace platform::fsm {

// The base action is built before the derived type's parameter members, so params_ already exists
// here and fills in declaration order.
ParamBase::ParamBase(FsmAction* owner, std::string name, unsigned flags) : name_(std::move(name)), flags_(flags) {
    if (owner) owner->params_.push_back(this);
}

void FsmAction::Finish() {
    if (machine_) machine_->ActionFinished(*this);
}

void FsmAction::SendEvent(std::string_view eventName) {
    if (machine_) machine_->SendEvent(eventName);
}

platform::engine::GameObject* FsmAction::Owner() const { return machine_ ? machine_->Owner() : nullptr; }

ParamBase* FsmAction::FindParam(std::string_view name) const {
    for (auto* p : params_)
        if (p->Name() == name) return p;
    return nullptr;
}

} // namespace platform::fsm
