#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/fsm/IFsm.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/fsm/BuiltInActions.h"
#include "platform/fsm/FsmLayoutEpoch.h"
#include "platform/fsm/StateMachine.h"
#include "platform/json/FieldList.h"

namespace platform::di {
class Container;
}
namespace platform::fsm {
class StateMachineComponent;
} // namespace platform::fsm

namespace kernel {

// The host component of the state machine on the same object. Child hosts are every host below
// it (inactive ones included, hierarchy order); the deepest enabled one owns ticks and events.
class Fsm : public platform::engine::Component, public IFsm, public platform::di::IInjectable {
public:
    bool isManualUpdate = true;

    Fsm() = default;
    Fsm(const Fsm& other);
    ~Fsm() override;

    static void JsonFields(platform::json::FieldList<Fsm>& f);

    // platform::di::IInjectable: the container that injects the machine's actions.
    void Inject(platform::di::Container& container) override;

    std::string Name() const override;
    std::string FsmEnabled() const override;
    IFsm* Parent() const override;
    bool IsEnabled() const override;
    void Initialize() override;
    // Finds its machine and its child and parent hosts now, unless it has already: what its first
    // Initialize would do, for a host made ahead of its first use (a pooled view at load).
    void Discover();
    void Dispose() override;
    // Final and in line so that code holding an Fsm ticks it without a call: a steady tick is
    // a check of two counters and a step of the leaf's wait.
    void Tick(float deltaTime) final;
    void Enable() override;
    void Disable() override;
    void SetReferences(void* controller) override;
    void SendEvent(const std::string& eventName) override;
    void SetGlobalFloat(const std::string& parameterName, float value) override;
    void SetGlobalInt(const std::string& parameterName, int value) override;
    void SetGlobalString(const std::string& parameterName, const std::string& value) override;
    void SetGlobalBool(const std::string& parameterName, bool value) override;
    void SetFloat(const std::string& parameterName, float value) override;
    void SetInt(const std::string& parameterName, int value) override;
    void SetString(const std::string& parameterName, const std::string& value) override;
    void SetBool(const std::string& parameterName, bool value) override;
    void SetVector3(const std::string& parameterName, const glm::vec3& value) override;
    void SetQuaternion(const std::string& parameterName, const glm::quat& value) override;
    void SetGameObject(const std::string& parameterName, platform::engine::GameObject* value) override;
    float GetFloat(const std::string& parameterName) override;
    int GetInt(const std::string& parameterName) override;
    std::string GetString(const std::string& parameterName) override;
    bool GetBool(const std::string& parameterName) override;
    bool HasGameObjectVariable(const std::string& parameterName) const override;

    platform::fsm::StateMachineComponent* MachineComponent() const;
    platform::fsm::StateMachine* Machine() const;
    const std::vector<platform::engine::Handle<Fsm>>& Children() const { return children_; }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}

private:
    void DiscoverReferences();
    void MissingVariable(const std::string& parameterName) const;
    template <class T>
    T* Find(const std::string& parameterName) const;
    Fsm* FirstEnabledChild() const;

    // Raw pointers behind fsm_ and children_. Ticks and events walk these instead of resolving
    // a handle at every step; they are refreshed whenever any object was deleted since.
    struct Resolved {
        std::uint64_t epoch = ~std::uint64_t{0};
        platform::fsm::StateMachineComponent* component = nullptr;
        std::vector<Fsm*> children;
    };
    const Resolved& Current() const;
    bool EnabledNow() const;
    mutable Resolved resolved_;

    // Where the last tick's descent ended (the machine it updated, or none). It depends only on
    // host and machine components, their enabled flags, machines, child lists and the machines'
    // clock, so it holds while none of them changed.
    struct TickPath {
        // The sum of this host's chain counter and the layout counter when it was found.
        std::uint64_t stamp = ~std::uint64_t{0};
        // The machine when it reads its deltas straight from `clock`.
        platform::fsm::StateMachine* direct = nullptr;
        const platform::engine::Time* clock = nullptr;
        // Set while `direct` waits for an event with nothing to update, as last seen.
        platform::fsm::IdleWatch idle;
    };
    platform::fsm::StateMachine* Descend() const;
    std::uint64_t TickStamp() const {
        // Both only ever grow, so their sum moves exactly when one of them does.
        return chainStamp_ + platform::fsm::FsmLayoutEpoch::Value();
    }
    // A machine component of this host's chain (its own or a descendant host's) changed its
    // enabled flag: this host and every host above it find their path again. Flags of anything
    // else leave the path alone.
    void ChainChanged();
    std::uint64_t chainStamp_ = 0;
    [[gnu::noinline]] void TickAfterChange();
    [[gnu::noinline]] void TickFullPass();
    TickPath tickPath_;
    // The machine when it reads its deltas from a source of its runtime's.
    platform::fsm::StateMachine* otherClockMachine_ = nullptr;

    std::weak_ptr<platform::di::Container> container_;
    bool hasContainer_ = false;
    platform::engine::Handle<platform::fsm::StateMachineComponent> fsm_;
    bool discovered_ = false;
    std::vector<platform::engine::Handle<Fsm>> children_;
    platform::engine::Handle<Fsm> parent_;
};

inline void Fsm::Tick(float /*deltaTime*/) {
    if (tickPath_.stamp != TickStamp()) [[unlikely]] {
        TickAfterChange();
        return;
    }
    // Still waiting for an event as last seen: the machine has entered no state since.
    if (tickPath_.idle.Idle()) return;
    // A host's leaf machine spends most of its ticks waiting, so a Wait's step runs in line.
    platform::fsm::StateMachine* machine = tickPath_.direct;
    if (machine && machine->TryStepLive<platform::fsm::WaitAction>(*tickPath_.clock)) [[likely]]
        return;
    // Or it waits for an event with every action done: nothing to step.
    if (machine && machine->NothingToUpdate()) {
        machine->WatchIdle(tickPath_.idle);
        return;
    }
    TickFullPass();
}

} // namespace kernel
