#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fsm/FsmClock.h"
#include "platform/fsm/FsmState.h"
#include "platform/fsm/FsmVariables.h"

namespace platform::engine {
class GameObject;
}

namespace platform::fsm {

class FsmRuntime;
class StateMachine;

// A host's note that a machine waits for an event with every action done. The machine clears it
// whenever it makes a state (or none) its active one, the only thing that gives it unfinished
// actions again, so a host that finds it set skips the machine without reading it. A machine keeps
// one such note; either side going away unlinks the two.
class IdleWatch {
public:
    IdleWatch() = default;
    IdleWatch(const IdleWatch&) = delete;
    IdleWatch& operator=(const IdleWatch&) = delete;
    ~IdleWatch() { Release(); }

    bool Idle() const { return idle_; }
    // Unlinks it from its machine, if any, and clears it.
    void Release();

private:
    friend class StateMachine;
    bool idle_ = false;
    StateMachine* machine_ = nullptr;
};

// One running state machine built from a graph. Work is run to completion: events, stops,
// switches and finished-checks raised while a step runs (a start, a transition's exit and enter
// passes, an update pass) wait in order until it ends; raised from outside a step they are
// handled at once. One handling that would take more than 1,000 transitions is stopped with an
// error and the machine stays where it is.
class alignas(64) StateMachine {
public:
    static constexpr int kMaxTransitionsPerHandling = 1000;

    StateMachine(FsmRuntime& runtime, std::string graphName, platform::engine::GameObject* owner);
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const std::string& GraphName() const { return graphName_; }
    platform::engine::GameObject* Owner() const;
    // The owner's name, or the graph's when there is no owner (for messages).
    std::string OwnerName() const;
    FsmRuntime& Runtime() const { return *runtime_; }

    const std::vector<std::unique_ptr<FsmState>>& States() const { return states_; }
    FsmState* FindState(std::string_view name) const;
    FsmState* StartState() const { return start_; }
    FsmState* ActiveState() const { return active_; }
    std::string ActiveStateName() const { return active_ ? active_->Name() : std::string(); }
    bool IsRunning() const { return running_; }

    // Manual machines are advanced only by Update(); others once per frame by their component.
    bool ManualUpdate() const { return manualUpdate_; }
    void SetManualUpdate(bool manual) { manualUpdate_ = manual; }
    // Slots of the op queue made so far (it grows only when a handling outgrows it).
    std::size_t QueueRoom() const { return queue_.size(); }

    // Starts a stopped machine: every action's OnReset, then the start state is entered.
    void Start();
    // Leaves the active state (exit hooks) and stops; events are then ignored.
    void Stop();
    // Moves to the named state (a stopped machine starts there). Unknown: error, no change.
    bool SwitchState(std::string_view stateName);
    void SendEvent(std::string_view eventName);
    // One pass of the active state's entered, unfinished actions, with the frame's deltas.
    // Hosts run this for every machine every frame, hence in line.
    void Update() { UpdateExpecting<void>(); }
    // Update() for a caller that knows the action type its machines mostly sit in, one with a
    // public static Step that it gave SetDirectUpdate: when the active state's only action runs
    // that Step, it runs in line rather than through a call.
    template <class Likely>
    void UpdateExpecting() {
        if (!running_ || !active_ || inStep_ || unfinished_ == 0) return;
        if (clock_->Direct()) UpdatePass<Likely>(clock_->time->deltaTime(), clock_->time->unscaledDeltaTime());
        else UpdateFromRuntime();
    }
    // The in-line part of UpdateExpecting<Likely>() for a caller that knows the machine's clock
    // is `clock` (its runtime's clock reads straight from it): while the active state's only
    // action is an entered, unfinished Likely and no step is running, Likely::StepUnlessDone
    // advances it here. False when nothing was done because the update needs the full pass
    // (which the caller then runs).
    template <class Likely>
    bool TryStepLive(const platform::engine::Time& clock) {
        if (live_->update_ != &Likely::Step || inStep_) return false;
        const float scaled = clock.deltaTime();
        const float unscaled = clock.unscaledDeltaTime();
        delta_ = scaled;
        unscaledDelta_ = unscaled;
        return Likely::StepUnlessDone(*live_, scaled, unscaled);
    }
    // Every action of the active state's entry has finished (or it has none): an update would do
    // nothing, which is what a machine waiting for an event (a drive's end) spends its frames on.
    bool NothingToUpdate() const { return unfinished_ == 0; }
    // For a machine with NothingToUpdate(): links `watch` to it and sets it, until the machine
    // next makes a state active. False (and `watch` left alone) when another note is linked.
    bool WatchIdle(IdleWatch& watch);
    // The clock this machine reads straight from, or null when its runtime has a source of its own.
    const platform::engine::Time* DirectClock() const { return clock_->Direct() ? clock_->time : nullptr; }
    void Update(float deltaTime, float unscaledDeltaTime) {
        if (!running_ || !active_ || inStep_ || unfinished_ == 0) return;
        UpdatePass(deltaTime, unscaledDeltaTime);
    }
    // The delta of the update running now (scaled, or unscaled for `realTime`).
    float DeltaTime(bool realTime = false) const { return realTime ? unscaledDelta_ : delta_; }

    VariableTable& Variables() { return variables_; }
    FsmFloat* FindFloat(std::string_view name) { return variables_.Find<float>(name); }
    FsmInt* FindInt(std::string_view name) { return variables_.Find<int>(name); }
    FsmString* FindString(std::string_view name) { return variables_.Find<std::string>(name); }
    FsmBool* FindBool(std::string_view name) { return variables_.Find<bool>(name); }
    FsmGameObject* FindGameObject(std::string_view name) { return variables_.Find<ObjectRef>(name); }
    FsmVector3* FindVector3(std::string_view name) { return variables_.Find<glm::vec3>(name); }
    FsmQuaternion* FindQuaternion(std::string_view name) { return variables_.Find<glm::quat>(name); }

    // Used by actions.
    void ActionFinished(FsmAction& action);

private:
    friend class FsmRuntime;
    friend class IdleWatch;

    enum class OpKind { Event, FinishedCheck, Stop, Switch, Start };
    struct Op {
        OpKind kind;
        std::string name;
        std::uint64_t entry = 0;
    };

    void Enqueue(OpKind kind, std::string_view name = {}, std::uint64_t entry = 0);
    void Push(OpKind kind, std::string_view name, std::uint64_t entry);
    // At least `slots` slots in the ring, each with room for an event name.
    void GrowQueue(std::size_t slots);
    // Room for what entering the state with the most actions queues (see Build).
    void ReserveQueueForStates();
    bool QueueEmpty() const { return queued_ == 0; }
    void ClearQueue() { head_ = 0; queued_ = 0; }
    void Drain();
    bool Transition(FsmState& target, int& transitions);
    void DoStart(FsmState* at);
    void DoStop();
    void Enter(FsmState& state);
    void Exit();
    template <class F>
    void Hook(FsmAction& action, const char* hook, F&& call);
    void HookThrew(FsmAction& action, const char* hook);
    void UpdateFromRuntime();
    // The common case, one action in the state, stays in line with the caller; a state with
    // several goes through UpdateAll.
    template <class Likely = void>
    void UpdatePass(float deltaTime, float unscaledDeltaTime) {
        FsmAction* action = soleAction_;
        if (!action) {
            UpdateAll(deltaTime, unscaledDeltaTime);
            return;
        }
        delta_ = deltaTime;
        unscaledDelta_ = unscaledDeltaTime;
        inStep_ = true;
        if (action->entered_ && !action->finished_ && action->entry_ == entry_) {
            try {
                if constexpr (std::is_void_v<Likely>) action->RunUpdate();
                else if (action->update_ == &Likely::Step) Likely::Step(*action);
                else action->RunUpdate();
            } catch (...) {
                HookThrew(*action, "OnUpdate");
            }
        }
        inStep_ = false;
        if (queued_ != 0) Drain();
    }
    // One handler around the whole pass rather than one per action; after a throw the pass goes
    // on with the next action.
    void UpdateAll(float deltaTime, float unscaledDeltaTime);

    void SetActive(FsmState* state);
    // Stands in for live_ when no action is live: it has no direct update, so it never matches.
    static FsmAction& NoLiveAction();

    // What every update touches comes first and fills the first cache line (the type is
    // line-aligned), so an update reads one line of the machine.
    bool running_ = false;
    bool manualUpdate_ = false;
    bool inStep_ = false;
    bool draining_ = false;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    // queue_.size(), kept here so an update that raised nothing does not read the queue.
    std::uint32_t queued_ = 0;
    // The active state's actions not finished in this entry, so that an update of a machine waiting
    // for an event reads nothing past this line.
    std::uint32_t unfinished_ = 0;
    const FsmClock* clock_;
    FsmState* active_ = nullptr;
    // The active state's only action while it is entered and unfinished, else NoLiveAction():
    // lets an update of a machine sitting in one action skip every other check.
    FsmAction* live_ = &NoLiveAction();
    // The active state's only action (null when it has none or several), so an update need not
    // read the list, and below, its whole list (a state's actions are fixed once the machine is
    // built).
    FsmAction* soleAction_ = nullptr;
    std::uint64_t entry_ = 0;
    const std::unique_ptr<FsmAction>* activeBegin_ = nullptr;
    const std::unique_ptr<FsmAction>* activeEnd_ = nullptr;
    FsmRuntime* runtime_;
    // A ring of ops whose slots are kept with their names' storage: a machine that keeps raising
    // the same events (a walker's completions) reuses both, so raising one allocates nothing once
    // the ring has grown to the machine's longest handling. The op being handled is swapped out
    // into current_, which hands its storage back the same way.
    static constexpr std::size_t kEventNameRoom = 31;
    std::vector<Op> queue_;
    std::uint32_t head_ = 0;
    Op current_{OpKind::Event, {}, 0};
    FsmState* start_ = nullptr;
    std::string graphName_;
    platform::engine::Handle<platform::engine::GameObject> owner_;
    bool hasOwner_ = false;
    std::vector<std::unique_ptr<FsmState>> states_;
    VariableTable variables_;
    IdleWatch* idleWatch_ = nullptr;
};

} // namespace platform::fsm
