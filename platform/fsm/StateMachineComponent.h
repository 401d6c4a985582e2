#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/fsm/StateMachine.h"
#include "platform/json/FieldList.h"

namespace platform::fsm {

// The scene component that carries a state machine built from its `graph` (a path under the
// graph folder without ".json"); no machine when the graph failed. Enabling starts a stopped
// machine at once (its start state is entered inside the call); disabling stops it, so
// enabling again starts over, with the variables keeping their values. Unless `manualUpdate`,
// the machine is updated once per frame in the component phase.
class StateMachineComponent : public platform::engine::Component {
public:
    std::string graph;
    bool manualUpdate = false;

    StateMachineComponent() = default;
    // Copies carry the settings; each builds its own machine.
    StateMachineComponent(const StateMachineComponent& other);
    ~StateMachineComponent() override;

    static void JsonFields(platform::json::FieldList<StateMachineComponent>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Null when there is no graph or it failed.
    StateMachine* Machine() const { return machine_.get(); }
    // Moves on whenever any component replaces its machine, for code that keeps Machine().
    static std::uint64_t MachineEpoch() { return machineEpoch_; }
    // Builds the machine of another graph (the old one stops); starts it when enabled.
    bool SetGraph(std::string path);
    void SetManualUpdate(bool manual);
    // To the machine; a stopped or missing machine ignores it.
    void SendEvent(std::string_view eventName);

    // Told whenever the enabled flag changes (the host whose tick path goes through this machine).
    std::function<void()> onEnabledChanged;

protected:
    void EnabledFlagChanged() override
    {
        if (onEnabledChanged) onEnabledChanged();
    }

private:
    void Build();
    std::unique_ptr<StateMachine> machine_;
    bool built_ = false;
    inline static std::uint64_t machineEpoch_ = 0;
};

// Registers the component type.
} // namespace platform::fsm

namespace platform::engine {
class TypeRegistry;
}

namespace platform::fsm {
void RegisterFsmTypes(platform::engine::TypeRegistry& registry);
} // namespace platform::fsm
