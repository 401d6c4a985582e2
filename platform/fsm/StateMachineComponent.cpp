/*
 * Ties a state machine's life to that of a scene component. Build makes the machine from graph
 * through the current FsmRuntime, OnEnable starts it, Update steps it and OnDisable stops it.
 * Awake and OnEnable both build on demand, and built_ keeps them from building again, even after a
 * graph that yielded no machine.
 */
#include "platform/fsm/StateMachineComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/FsmLayoutEpoch.h"
#include "platform/fsm/FsmRuntime.h"

namespace platform::fsm {

StateMachineComponent::StateMachineComponent(const StateMachineComponent& other)
    : Component(other), graph(other.graph), manualUpdate(other.manualUpdate) {}

// The machine goes away with the component, so the layout epoch moves here as it does in Build.
StateMachineComponent::~StateMachineComponent() { FsmLayoutEpoch::Advance(); }

void StateMachineComponent::JsonFields(platform::json::FieldList<StateMachineComponent>& f) {
    f.Field("graph", &StateMachineComponent::graph);
    f.Field("manualUpdate", &StateMachineComponent::manualUpdate);
}

void StateMachineComponent::Build() {
    built_ = true;
    // Both counters move before the old machine is dropped and again once the new one is stored,
    // so a value read while FsmRuntime builds is out of date afterwards too.
    ++machineEpoch_;
    FsmLayoutEpoch::Advance();
    machine_.reset();
    if (graph.empty()) return;
    machine_ = FsmRuntime::Current().Build(graph, gameObject());
    ++machineEpoch_;
    FsmLayoutEpoch::Advance();
    if (machine_) machine_->SetManualUpdate(manualUpdate);
}

void StateMachineComponent::Awake() {
    if (!built_) Build();
}

void StateMachineComponent::OnEnable() {
    if (!built_) Build();
    if (machine_ && !machine_->IsRunning()) machine_->Start();
}

void StateMachineComponent::OnDisable() {
    if (machine_) machine_->Stop();
}

void StateMachineComponent::Update() {
    // Most machines of a city are stepped by their hosts: the component's own flag (which the
    // machine was given) turns them away without a read of the machine.
    if (manualUpdate) return;
    if (machine_ && !machine_->ManualUpdate() && machine_->IsRunning()) machine_->Update();
}

bool StateMachineComponent::SetGraph(std::string path) {
    // The old machine is stopped while it still exists; Build then destroys it, so pointers taken
    // from Machine() end with this call.
    if (machine_) machine_->Stop();
    graph = std::move(path);
    Build();
    if (machine_ && isActiveAndEnabled()) machine_->Start();
    return machine_ != nullptr;
}

void StateMachineComponent::SetManualUpdate(bool manual) {
    manualUpdate = manual;
    if (machine_) machine_->SetManualUpdate(manual);
}

void StateMachineComponent::SendEvent(std::string_view eventName) {
    if (machine_) machine_->SendEvent(eventName);
}

void RegisterFsmTypes(platform::engine::TypeRegistry& registry) {
    registry.RegisterComponent<StateMachineComponent>("StateMachineComponent");
}

} // namespace platform::fsm
