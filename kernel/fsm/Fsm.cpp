/*
 * Runs a tree of state machines where the deepest enabled host receives the work, and caches the
 * route to it so that the tree needn't be walked on each tick. DiscoverReferences builds the
 * links, Current turns their handles into plain pointers, and Descend follows those to the machine
 * to run. TickAfterChange stores that machine for TickFullPass to reuse. The caches depend on
 * epochs and stamps, so code that changes the links or the enabled states must advance them.
 */
#include "kernel/fsm/Fsm.h"

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/BuiltInActions.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"

namespace kernel {

using platform::engine::Log;
using platform::fsm::StateMachine;
using platform::fsm::StateMachineComponent;

// Only the setting is copied. Links, caches and the container stay at their defaults, so the copy
// has to be injected and initialised itself.
Fsm::Fsm(const Fsm& other) : Component(other), IFsm(other), IInjectable(other), isManualUpdate(other.isManualUpdate) {}

// A destroyed host changes the layout for others, so the shared layout epoch moves on, just as it
// does when links are rebuilt.
Fsm::~Fsm() { platform::fsm::FsmLayoutEpoch::Advance(); }

void Fsm::JsonFields(platform::json::FieldList<Fsm>& f) { f.Field("isManualUpdate", &Fsm::isManualUpdate); }

// The weak reference can expire later, while the flag still records that a container was supplied.
void Fsm::Inject(platform::di::Container& container) {
    container_ = container.weak_from_this();
    hasContainer_ = true;
}

StateMachineComponent* Fsm::MachineComponent() const { return fsm_.get(); }

StateMachine* Fsm::Machine() const {
    auto* c = fsm_.get();
    return c ? c->Machine() : nullptr;
}

// Resolved pointers are reused for as long as the deletion epoch stands still, since no object can
// have gone away in the meantime. When it moves, the handles are resolved again and destroyed
// children become null entries. The epoch doesn't cover changes to fsm_ or children_, so code that
// alters those has to invalidate resolved_ itself.
const Fsm::Resolved& Fsm::Current() const {
    const std::uint64_t epoch = platform::engine::Object::DeletionEpoch();
    if (resolved_.epoch != epoch) {
        resolved_.component = fsm_.get();
        resolved_.children.resize(children_.size());
        for (std::size_t i = 0; i < children_.size(); ++i) resolved_.children[i] = children_[i].get();
        resolved_.epoch = epoch;
    }
    return resolved_;
}

// Which machine runs depends on the enabled states further down, so the stamp rises on this host
// and on each ancestor. For a host C under B under A, a change at C raises all three stamps.
void Fsm::ChainChanged() {
    for (Fsm* host = this; host; host = host->parent_.get()) ++host->chainStamp_;
}

bool Fsm::EnabledNow() const {
    const auto* component = Current().component;
    return component && component->enabled();
}

// Rebuilds the links of this host and then of its children. Without a game object it stops early
// and keeps the links it had.
void Fsm::DiscoverReferences() {
    discovered_ = true;
    // The largest 64-bit value serves as an epoch that won't match, which forces Current to
    // resolve the new handles on its next call.
    resolved_.epoch = ~std::uint64_t{0};
    platform::fsm::FsmLayoutEpoch::Advance();
    platform::engine::GameObject* go = gameObject();
    if (!go) return;
    fsm_ = platform::engine::Handle<StateMachineComponent>::From(go->GetComponent<StateMachineComponent>());
    // The callback holds a handle instead of this, because the component may outlive the host; the
    // handle then gives null and the call does nothing.
    if (StateMachineComponent* own = fsm_.get())
        own->onEnabledChanged = [self = platform::engine::Handle<Fsm>::From(this)] {
            if (Fsm* host = self.get()) host->ChainChanged();
        };
    children_.clear();
    // The search result can include this host, which must be left out or the recursion below would
    // never end.
    for (Fsm* child : go->GetComponentsInChildren<Fsm>(true))
        if (child != this) children_.push_back(platform::engine::Handle<Fsm>::From(child));
    parent_ = nullptr;
    if (auto* up = go->GetTransform().parent())
        if (up->gameObject()) parent_ = platform::engine::Handle<Fsm>::From(up->gameObject()->GetComponentInParent<Fsm>(true));
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->DiscoverReferences();
}

// Skips the search when links exist and the machine component is still alive. Initialising a
// parent discovers the children too, so their own Initialize calls normally pass straight through.
void Fsm::Discover() {
    if (!discovered_ || !fsm_.get()) DiscoverReferences();
}

// Links come first because the later steps use them. Action injection is skipped if the container
// is missing or gone. The tree is disabled before InitializeInternal, so whatever that hook
// enables stays enabled.
void Fsm::Initialize() {
    Discover();
    if (auto* component = fsm_.get()) component->SetManualUpdate(isManualUpdate);
    if (auto container = container_.lock()) {
        if (StateMachine* machine = Machine())
            for (const auto& state : machine->States())
                for (const auto& action : state->Actions()) action->Inject(*container);
    }
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->Initialize();
    Disable();
    InitializeInternal();
}

// The hook runs first, while the machines still have the enabled states they had before disposal.
void Fsm::Dispose() {
    DisposeInternal();
    Disable();
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->Dispose();
}

Fsm* Fsm::FirstEnabledChild() const {
    for (Fsm* c : Current().children)
        if (c && c->EnabledNow()) return c;
    return nullptr;
}

// Returns the machine of the last host on the enabled path, or null if a host on that path lacks a
// usable component or machine. There is no falling back to the parent: an enabled child without a
// machine means that nothing runs.
StateMachine* Fsm::Descend() const {
    const Fsm* current = this;
    for (;;) {
        auto* component = current->Current().component;
        if (!component || !component->enabled() || !component->Machine()) return nullptr;
        const Fsm* next = current->FirstEnabledChild();
        if (!next) return component->Machine();
        current = next;
    }
}

// Out of line so that the steady tick needs no frame of its own.
void Fsm::TickAfterChange() {
    StateMachine* machine = Descend();
    const platform::engine::Time* clock = machine ? machine->DirectClock() : nullptr;
    // At most one of the two cached pointers is set: direct for a machine that offers a direct
    // clock, otherClockMachine_ for one that doesn't. With no machine to run, both are null.
    tickPath_.direct = clock ? machine : nullptr;
    tickPath_.clock = clock;
    tickPath_.idle.Release();
    otherClockMachine_ = clock ? nullptr : machine;
    // Taken before Update, so changes that the machine's own actions make to the tree while
    // running are not counted as already seen.
    tickPath_.stamp = TickStamp();
    if (machine) machine->Update();
}

// Uses the machine stored by TickAfterChange without walking the tree, so it is valid only while
// that path is current. With neither pointer set it does nothing.
void Fsm::TickFullPass() {
    if (StateMachine* machine = tickPath_.direct) machine->UpdateExpecting<platform::fsm::WaitAction>();
    else if (StateMachine* other = otherClockMachine_) other->UpdateExpecting<platform::fsm::WaitAction>();
}

// Follows enabled children without checking this host first, so unlike a tick, an event can reach
// a disabled host that has no enabled child.
void Fsm::SendEvent(const std::string& eventName) {
    const Fsm* current = this;
    while (const Fsm* next = current->FirstEnabledChild()) current = next;
    if (auto* component = current->Current().component) component->SendEvent(eventName);
}

void Fsm::Enable() {
    if (auto* component = fsm_.get()) component->SetEnabled(true);
}

// Enabled children are switched off as well, but Enable brings back only this host, so they have
// to be enabled again one by one.
void Fsm::Disable() {
    for (const auto& child : children_) {
        Fsm* c = child.get();
        if (c && c->IsEnabled()) c->Disable();
    }
    if (auto* component = fsm_.get()) component->SetEnabled(false);
}

// This host keeps no controller, so the argument is ignored.
void Fsm::SetReferences(void* /*controller*/) {}

std::string Fsm::Name() const { return gameObject() ? gameObject()->name() : std::string(); }

// "Main" stands for no enabled child, whether or not this host is enabled itself.
std::string Fsm::FsmEnabled() const {
    const Fsm* child = FirstEnabledChild();
    return child ? child->Name() : std::string("Main");
}

IFsm* Fsm::Parent() const { return parent_.get(); }

bool Fsm::IsEnabled() const { return EnabledNow(); }

void Fsm::MissingVariable(const std::string& parameterName) const {
    Log::Error("Fsm " + Name() + " has no variable named " + parameterName);
}

// The pointer leads into the machine's variable, so writing through it changes the live value. A
// missing machine and a missing variable both give null.
template <class T>
T* Fsm::Find(const std::string& parameterName) const {
    StateMachine* machine = Machine();
    if (!machine) return nullptr;
    auto* variable = machine->Variables().Find<T>(parameterName);
    return variable ? &variable->value : nullptr;
}

void Fsm::SetFloat(const std::string& parameterName, float value) {
    if (auto* v = Find<float>(parameterName)) *v = value;
    else MissingVariable(parameterName);
}

void Fsm::SetInt(const std::string& parameterName, int value) {
    if (auto* v = Find<int>(parameterName)) *v = value;
    else MissingVariable(parameterName);
}

void Fsm::SetString(const std::string& parameterName, const std::string& value) {
    if (auto* v = Find<std::string>(parameterName)) *v = value;
    else MissingVariable(parameterName);
}

void Fsm::SetBool(const std::string& parameterName, bool value) {
    if (auto* v = Find<bool>(parameterName)) *v = value;
    else MissingVariable(parameterName);
}

// Vector, quaternion and object setters skip a missing variable silently, unlike the scalar and
// string setters, which log it.
void Fsm::SetVector3(const std::string& parameterName, const glm::vec3& value) {
    if (auto* v = Find<glm::vec3>(parameterName)) *v = value;
}

void Fsm::SetQuaternion(const std::string& parameterName, const glm::quat& value) {
    if (auto* v = Find<glm::quat>(parameterName)) *v = value;
}

// Lets a caller find out beforehand whether SetGameObject would have any effect, as that method
// reports nothing.
bool Fsm::HasGameObjectVariable(const std::string& parameterName) const {
    return Find<platform::fsm::ObjectRef>(parameterName) != nullptr;
}

// Passing null clears the variable to an empty reference.
void Fsm::SetGameObject(const std::string& parameterName, platform::engine::GameObject* value) {
    if (auto* v = Find<platform::fsm::ObjectRef>(parameterName))
        *v = value ? value->handle() : platform::fsm::ObjectRef();
}

// The value goes to this host and to each living host in children_. One that lacks the variable
// logs an error and doesn't stop the rest.
void Fsm::SetGlobalFloat(const std::string& parameterName, float value) {
    SetFloat(parameterName, value);
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->SetFloat(parameterName, value);
}

void Fsm::SetGlobalInt(const std::string& parameterName, int value) {
    SetInt(parameterName, value);
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->SetInt(parameterName, value);
}

void Fsm::SetGlobalString(const std::string& parameterName, const std::string& value) {
    SetString(parameterName, value);
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->SetString(parameterName, value);
}

void Fsm::SetGlobalBool(const std::string& parameterName, bool value) {
    SetBool(parameterName, value);
    for (const auto& child : children_)
        if (Fsm* c = child.get()) c->SetBool(parameterName, value);
}

// A missing variable is logged and read as zero, so a caller can't tell it from a stored zero; the
// other getters follow the same pattern.
float Fsm::GetFloat(const std::string& parameterName) {
    if (auto* v = Find<float>(parameterName)) return *v;
    MissingVariable(parameterName);
    return 0.0f;
}

int Fsm::GetInt(const std::string& parameterName) {
    if (auto* v = Find<int>(parameterName)) return *v;
    MissingVariable(parameterName);
    return 0;
}

std::string Fsm::GetString(const std::string& parameterName) {
    if (auto* v = Find<std::string>(parameterName)) return *v;
    MissingVariable(parameterName);
    return "";
}

bool Fsm::GetBool(const std::string& parameterName) {
    if (auto* v = Find<bool>(parameterName)) return *v;
    MissingVariable(parameterName);
    return false;
}

} // namespace kernel
