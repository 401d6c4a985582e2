/*
 * Runs a tree of state machines in which a tick or event goes down to an enabled child before the
 * host's own machine is considered. Inject supplies the container and the loader factory, and
 * Initialize then finds the related hosts, creates the loader, prepares the machine's actions and
 * leaves everything disabled until Enable is called. EnableSubFsm adds machines to the same child
 * list later on. Variables are read and written in place through Find. Other objects are held
 * through handles, which are checked for null at each use.
 */
#include "kernel/fsm/AsyncLoadedFsm.h"

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"

namespace kernel {

using platform::engine::Handle;
using platform::engine::Log;
using platform::fsm::StateMachine;
using platform::fsm::StateMachineComponent;

// Copies the configured settings only. The container, loader, controller and links to other hosts
// belong to the original, so a copy needs its own Inject and Initialize.
AsyncLoadedFsm::AsyncLoadedFsm(const AsyncLoadedFsm& other)
    : Component(other), IFsm(other), IInjectable(other), folderPath(other.folderPath), prefix(other.prefix),
      isManualUpdate(other.isManualUpdate) {}

void AsyncLoadedFsm::JsonFields(platform::json::FieldList<AsyncLoadedFsm>& f) {
    f.Field("folderPath", &AsyncLoadedFsm::folderPath);
    f.Field("prefix", &AsyncLoadedFsm::prefix);
    f.Field("isManualUpdate", &AsyncLoadedFsm::isManualUpdate);
}

// The container is kept weakly, so this host doesn't extend its life. A container without a loader
// factory is accepted, and Initialize then builds the loader directly.
void AsyncLoadedFsm::Inject(platform::di::Container& container) {
    container_ = container.weak_from_this();
    loaderFactory_ = container.TryResolve<SubFSMLoader::Factory>();
}

StateMachine* AsyncLoadedFsm::Machine() const {
    auto* c = fsm_.get();
    return c ? c->Machine() : nullptr;
}

// Rebuilds the links from the object hierarchy, then has each child do the same. The list is
// filled from this object downwards, so the host itself has to be filtered out; otherwise the
// recursion here and in Tick would never end.
void AsyncLoadedFsm::DiscoverReferences() {
    platform::engine::GameObject* go = gameObject();
    if (!go) return;
    fsm_ = Handle<StateMachineComponent>::From(go->GetComponent<StateMachineComponent>());
    children_.clear();
    for (AsyncLoadedFsm* child : go->GetComponentsInChildren<AsyncLoadedFsm>(true))
        if (child != this) children_.push_back(Handle<AsyncLoadedFsm>::From(child));
    parent_ = nullptr;
    // The search starts at the parent transform so that this host can't be found as its own
    // parent.
    if (auto* up = go->GetTransform().parent())
        if (up->gameObject())
            parent_ = Handle<AsyncLoadedFsm>::From(up->gameObject()->GetComponentInParent<AsyncLoadedFsm>(true));
    for (const auto& child : children_)
        if (AsyncLoadedFsm* c = child.get()) c->DiscoverReferences();
}

// Inject has to come first for the factory and the action injection to take effect; with no live
// container the actions are left without injection. Children added by EnableSubFsm survive a
// second call only if the hierarchy search finds them again.
void AsyncLoadedFsm::Initialize() {
    children_.clear();
    DiscoverReferences();
    if (loaderFactory_) loader_ = loaderFactory_->Create(folderPath, prefix, &gameObject()->GetTransform());
    else loader_ = std::make_shared<SubFSMLoader>(folderPath, prefix, &gameObject()->GetTransform());
    if (auto* component = fsm_.get()) component->SetManualUpdate(isManualUpdate);
    if (auto container = container_.lock())
        if (StateMachine* machine = Machine())
            for (const auto& state : machine->States())
                for (const auto& action : state->Actions()) action->Inject(*container);
    for (const auto& child : children_)
        if (AsyncLoadedFsm* c = child.get()) c->Initialize();
    // Disabling comes after the children are set up and before the hook, so InitializeInternal
    // starts from a switched-off tree and may enable what it needs.
    Disable();
    InitializeInternal();
}

// The hook runs before anything is switched off, so a subclass can still see which machines were
// enabled.
void AsyncLoadedFsm::Dispose() {
    DisposeInternal();
    Disable();
    for (const auto& child : children_)
        if (AsyncLoadedFsm* c = child.get()) c->Dispose();
}

// List order decides when several children are enabled. Handles to destroyed children give null
// and are passed over.
AsyncLoadedFsm* AsyncLoadedFsm::FirstEnabledChild() const {
    for (const auto& child : children_) {
        AsyncLoadedFsm* c = child.get();
        if (c && c->IsEnabled()) return c;
    }
    return nullptr;
}

// A disabled host stops the tick for everything below it. While a child is enabled, this host's
// own machine is not updated, even if that child has no machine to run. The machine's Update takes
// no time step, so deltaTime is only handed down.
void AsyncLoadedFsm::Tick(float deltaTime) {
    auto* component = fsm_.get();
    if (!component || !component->enabled() || !component->Machine()) return;
    if (AsyncLoadedFsm* child = FirstEnabledChild()) child->Tick(deltaTime);
    else component->Machine()->Update();
}

// Unlike Tick, this doesn't ask whether the host itself is enabled; with no enabled child the
// event goes to its own component in either case.
void AsyncLoadedFsm::SendEvent(const std::string& eventName) {
    if (AsyncLoadedFsm* child = FirstEnabledChild()) child->SendEvent(eventName);
    else if (auto* component = fsm_.get()) component->SendEvent(eventName);
}

void AsyncLoadedFsm::Enable() {
    if (auto* component = fsm_.get()) component->SetEnabled(true);
}

// Enable touches only this host's component, so children switched off here stay off until they are
// enabled themselves.
void AsyncLoadedFsm::Disable() {
    for (const auto& child : children_) {
        AsyncLoadedFsm* c = child.get();
        if (c && c->IsEnabled()) c->Disable();
    }
    if (auto* component = fsm_.get()) component->SetEnabled(false);
}

// Siblings that are already enabled stay enabled. Since ticks and events go to the first enabled
// child, one earlier in the list keeps receiving them instead of the new machine.
void AsyncLoadedFsm::EnableSubFsm(const std::string& subFsmName) {
    AsyncLoadedFsm* sub = loader_ ? loader_->Load(subFsmName) : nullptr;
    if (!sub) return;
    // Loading the same name again may return a machine that is already listed, and it must not be
    // added twice.
    bool present = false;
    for (const auto& child : children_) present = present || child.get() == sub;
    if (!present) children_.push_back(Handle<AsyncLoadedFsm>::From(sub));
    // The controller is handed over before activation so that it is in place when the machine
    // starts.
    sub->SetReferences(controller_);
    if (sub->gameObject()) sub->gameObject()->SetActive(true);
    sub->Enable();
}

std::string AsyncLoadedFsm::Name() const { return gameObject() ? gameObject()->name() : std::string(); }

// "Main" means that no child is enabled; it is also returned when this host is itself disabled.
std::string AsyncLoadedFsm::FsmEnabled() const {
    const AsyncLoadedFsm* child = FirstEnabledChild();
    return child ? child->Name() : std::string("Main");
}

IFsm* AsyncLoadedFsm::Parent() const { return parent_.get(); }

bool AsyncLoadedFsm::IsEnabled() const {
    auto* component = fsm_.get();
    return component && component->enabled();
}

void AsyncLoadedFsm::MissingVariable(const std::string& parameterName) const {
    Log::Error("Fsm " + Name() + " has no variable named " + parameterName);
}

// Returns a pointer into the machine's own variable, so setters write straight through it. Null
// covers both a missing machine and a missing variable, and callers report the two alike.
template <class T>
T* AsyncLoadedFsm::Find(const std::string& parameterName) const {
    StateMachine* machine = Machine();
    if (!machine) return nullptr;
    auto* variable = machine->Variables().Find<T>(parameterName);
    return variable ? &variable->value : nullptr;
}

void AsyncLoadedFsm::SetFloat(const std::string& n, float value) {
    if (auto* v = Find<float>(n)) *v = value;
    else MissingVariable(n);
}
void AsyncLoadedFsm::SetInt(const std::string& n, int value) {
    if (auto* v = Find<int>(n)) *v = value;
    else MissingVariable(n);
}
void AsyncLoadedFsm::SetString(const std::string& n, const std::string& value) {
    if (auto* v = Find<std::string>(n)) *v = value;
    else MissingVariable(n);
}
void AsyncLoadedFsm::SetBool(const std::string& n, bool value) {
    if (auto* v = Find<bool>(n)) *v = value;
    else MissingVariable(n);
}
// A missing variable is ignored here and in the quaternion and object setters, whereas the scalar
// and string setters log an error.
void AsyncLoadedFsm::SetVector3(const std::string& n, const glm::vec3& value) {
    if (auto* v = Find<glm::vec3>(n)) *v = value;
}
void AsyncLoadedFsm::SetQuaternion(const std::string& n, const glm::quat& value) {
    if (auto* v = Find<glm::quat>(n)) *v = value;
}
void AsyncLoadedFsm::SetGameObject(const std::string& n, platform::engine::GameObject* value) {
    if (auto* v = Find<platform::fsm::ObjectRef>(n)) *v = value ? value->handle() : platform::fsm::ObjectRef();
}
// Reaches this host and the hosts in its child list. Each one that lacks the variable logs its own
// error, and the others still receive the value.
void AsyncLoadedFsm::SetGlobalFloat(const std::string& n, float value) {
    SetFloat(n, value);
    for (const auto& child : children_)
        if (auto* c = child.get()) c->SetFloat(n, value);
}
void AsyncLoadedFsm::SetGlobalInt(const std::string& n, int value) {
    SetInt(n, value);
    for (const auto& child : children_)
        if (auto* c = child.get()) c->SetInt(n, value);
}
void AsyncLoadedFsm::SetGlobalString(const std::string& n, const std::string& value) {
    SetString(n, value);
    for (const auto& child : children_)
        if (auto* c = child.get()) c->SetString(n, value);
}
void AsyncLoadedFsm::SetGlobalBool(const std::string& n, bool value) {
    SetBool(n, value);
    for (const auto& child : children_)
        if (auto* c = child.get()) c->SetBool(n, value);
}
// The getters log an error and return a zero, empty or false value when the variable is missing,
// so the result alone doesn't show whether it exists.
float AsyncLoadedFsm::GetFloat(const std::string& n) {
    if (auto* v = Find<float>(n)) return *v;
    MissingVariable(n);
    return 0.0f;
}
int AsyncLoadedFsm::GetInt(const std::string& n) {
    if (auto* v = Find<int>(n)) return *v;
    MissingVariable(n);
    return 0;
}
std::string AsyncLoadedFsm::GetString(const std::string& n) {
    if (auto* v = Find<std::string>(n)) return *v;
    MissingVariable(n);
    return "";
}
bool AsyncLoadedFsm::GetBool(const std::string& n) {
    if (auto* v = Find<bool>(n)) return *v;
    MissingVariable(n);
    return false;
}

} // namespace kernel
