/*
 * Runs a machine by turning requests into ops in a ring queue, which Drain handles one at a time,
 * leaving and entering states and calling the action hooks. While inStep_ (a pass is running) or
 * draining_ is set, new ops only wait, so a hook never changes the state under the pass that
 * called it. Each entering takes a new entry_ number, which actions and finished-checks carry, so
 * that leftovers of an earlier entry are recognised and ignored.
 */
#include "platform/fsm/StateMachine.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/fsm/FsmRuntime.h"

namespace platform::fsm {

using platform::engine::Log;

StateMachine::StateMachine(FsmRuntime& runtime, std::string graphName, platform::engine::GameObject* owner)
    : clock_(&runtime.Clock()), runtime_(&runtime), graphName_(std::move(graphName)), hasOwner_(owner != nullptr) {
    if (owner) owner_ = owner->handle();
}

// Unlinks the note first; its own Release would otherwise write to a destroyed machine.
StateMachine::~StateMachine() {
    if (idleWatch_) {
        idleWatch_->idle_ = false;
        idleWatch_->machine_ = nullptr;
    }
}

void IdleWatch::Release() {
    if (machine_) machine_->idleWatch_ = nullptr;
    machine_ = nullptr;
    idle_ = false;
}

bool StateMachine::WatchIdle(IdleWatch& watch) {
    if (idleWatch_ && idleWatch_ != &watch) return false;
    // A note still linked to another machine is taken off it, so that machine does not keep a
    // pointer to a note it no longer owns.
    if (watch.machine_ != this) watch.Release();
    idleWatch_ = &watch;
    watch.machine_ = this;
    watch.idle_ = true;
    return true;
}

platform::engine::GameObject* StateMachine::Owner() const { return owner_.get(); }

std::string StateMachine::OwnerName() const {
    if (auto* o = owner_.get()) return o->name();
    // The handle alone cannot tell a destroyed owner from none given, hence hasOwner_.
    return hasOwner_ ? std::string("(destroyed)") : graphName_;
}

FsmState* StateMachine::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

// Logs and swallows whatever the hook throws, so the remaining actions get their hooks and the
// caller reaches the line that resets inStep_.
template <class F>
void StateMachine::Hook(FsmAction& action, const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        HookThrew(action, hook);
    }
}

// Called from a catch block: names the owner, hook, action and state of what was thrown.
void StateMachine::HookThrew(FsmAction& action, const char* hook) {
    const std::string state = action.state_ ? action.state_->Name() : std::string();
    try {
        // Rethrows the exception in flight only to sort it by type and reach what().
        throw;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("State machine {}: {} of action {} in state \"{}\" threw: {}", OwnerName(), hook,
                               action.TypeName(), state, e.what()));
    } catch (...) {
        Log::Error(fmt::format("State machine {}: {} of action {} in state \"{}\" threw.", OwnerName(), hook,
                               action.TypeName(), state));
    }
}

void StateMachine::GrowQueue(std::size_t slots) {
    if (slots <= queue_.size()) return;
    // Unroll the ring into order, then grow at its end.
    std::rotate(queue_.begin(), queue_.begin() + head_, queue_.end());
    // With 4 full slots and head_ at 3, the order 3, 0, 1, 2 becomes 0 to 3, and new slots follow
    // the newest op instead of splitting the ring.
    head_ = 0;
    const std::size_t grown = queue_.size();
    queue_.resize(slots, Op{OpKind::Event, {}, 0});
    // Names swap between the slots and current_ as ops are handled, so every one of them is
    // given room for an ordinary event name now rather than at its first long name.
    for (std::size_t i = grown; i < queue_.size(); ++i) queue_[i].name.reserve(kEventNameRoom);
    current_.name.reserve(kEventNameRoom);
}

void StateMachine::ReserveQueueForStates() {
    // Entering a state queues its finished check and one per action that finishes on entry, and
    // an event raised meanwhile waits behind them: a machine given that much room when it is
    // built never grows its ring in play, where a crew's first walk would otherwise grow it.
    std::size_t most = 0;
    for (const auto& state : states_) most = std::max(most, state->actions_.size());
    // A largest state of 5 actions gives 7 slots; one of 1 action would give 3 and gets the
    // minimum of 4.
    GrowQueue(std::max<std::size_t>(4, most + 2));
}

// Only queues, never drains, so Enter can use it in mid-step. A full ring doubles; the write
// position wraps, so head_ 3 with 2 queued in 4 slots writes slot 1.
void StateMachine::Push(OpKind kind, std::string_view name, std::uint64_t entry) {
    if (queued_ == queue_.size()) GrowQueue(queue_.empty() ? 4 : queue_.size() * 2);
    Op& slot = queue_[(head_ + queued_) % queue_.size()];
    slot.kind = kind;
    slot.name.assign(name);
    slot.entry = entry;
    ++queued_;
}

// Outside a step this handles the op before returning, unless a Drain is already running: the
// nested call returns at once and the outer loop picks the op up.
void StateMachine::Enqueue(OpKind kind, std::string_view name, std::uint64_t entry) {
    Push(kind, name, entry);
    if (!inStep_) Drain();
}

// Inside a step the request is queued without testing running_, so Stop followed by Start from a
// hook restarts the machine. Otherwise it starts directly, and Drain then handles the
// finished-check that Enter pushed.
void StateMachine::Start() {
    if (inStep_ || draining_) {
        Enqueue(OpKind::Start);
        return;
    }
    if (running_) return;
    DoStart(start_);
    Drain();
}

void StateMachine::Stop() {
    // A stopped machine with ops waiting may still have a Start among them, so the stop is queued
    // behind it.
    if (!running_ && QueueEmpty()) return;
    Enqueue(OpKind::Stop);
}

// The name is checked now so the caller learns of a bad one, but true means accepted: during a
// step or a drain the move happens later.
bool StateMachine::SwitchState(std::string_view stateName) {
    if (!FindState(stateName)) {
        Log::Error(fmt::format("State machine {}: there is no state named \"{}\"; the machine stays in \"{}\".",
                               OwnerName(), stateName, ActiveStateName()));
        return false;
    }
    Enqueue(OpKind::Switch, stateName);
    return true;
}

void StateMachine::SendEvent(std::string_view eventName) {
    // During a step or drain the event is let through, since a queued Start may have the machine
    // running by its turn; Drain tests again.
    if (!running_ && !inStep_ && !draining_) return; // a stopped machine ignores events
    Enqueue(OpKind::Event, eventName);
}

// Ignores repeated reports and those from an action not in the current entry, so unfinished_ drops
// once per action. Clearing live_ stops TryStepLive from stepping the finished action.
void StateMachine::ActionFinished(FsmAction& action) {
    if (!running_ || !action.entered_ || action.entry_ != entry_ || action.finished_) return;
    action.finished_ = true;
    if (unfinished_ > 0) --unfinished_;
    live_ = &NoLiveAction();
    Enqueue(OpKind::FinishedCheck, {}, entry_);
}

void StateMachine::UpdateFromRuntime() {
    float scaled = 0.0f, unscaled = 0.0f;
    runtime_->Deltas(scaled, unscaled);
    UpdatePass(scaled, unscaled);
}

// The iterator lives outside the try, so after a throw it still points at the action that threw,
// for the message and for resuming. Ops raised by the actions wait until the pass ends.
void StateMachine::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    delta_ = deltaTime;
    unscaledDelta_ = unscaledDeltaTime;
    inStep_ = true;
    const std::uint64_t entry = entry_;
    const std::unique_ptr<FsmAction>* it = activeBegin_;
    while (it != activeEnd_) {
        try {
            for (; it != activeEnd_; ++it) {
                FsmAction* action = it->get();
                if (!action->entered_ || action->finished_ || action->entry_ != entry) continue;
                action->RunUpdate();
            }
        } catch (...) {
            HookThrew(**it, "OnUpdate");
            // Without this step the action that threw would run again in the same pass.
            ++it;
        }
    }
    inStep_ = false;
    if (queued_ != 0) Drain();
}

FsmAction& StateMachine::NoLiveAction() {
    static FsmAction none;
    return none;
}

void StateMachine::SetActive(FsmState* state) {
    if (idleWatch_) idleWatch_->idle_ = false;
    active_ = state;
    live_ = &NoLiveAction();
    activeBegin_ = state ? state->actions_.data() : nullptr;
    activeEnd_ = state ? state->actions_.data() + state->actions_.size() : nullptr;
    unfinished_ = state ? static_cast<std::uint32_t>(state->actions_.size()) : 0;
    soleAction_ = state && state->actions_.size() == 1 ? state->actions_.front().get() : nullptr;
}

// Resets the actions of every state, not just those of `at`. A null `at`, as when no start state
// is set, leaves the machine stopped.
void StateMachine::DoStart(FsmState* at) {
    if (!at) return;
    inStep_ = true;
    running_ = true;
    for (const auto& state : states_)
        for (const auto& action : state->actions_) Hook(*action, "OnReset", [&] { action->OnReset(); });
    Enter(*at);
    inStep_ = false;
}

// Exit must come before SetActive(nullptr), as it walks active_. Events sent by exit hooks are
// queued and, unless a later op restarts the machine first, dropped.
void StateMachine::DoStop() {
    if (!running_) return;
    inStep_ = true;
    Exit();
    SetActive(nullptr);
    running_ = false;
    inStep_ = false;
}

void StateMachine::Enter(FsmState& state) {
    SetActive(&state);
    const std::uint64_t entry = ++entry_;
    // Every action is marked before the first OnEnter, because ActionFinished ignores an action
    // not yet marked.
    for (const auto& action : state.actions_) {
        action->entered_ = true;
        action->finished_ = false;
        action->entry_ = entry;
    }
    // Set before OnEnter, so an action finishing inside its hook clears it; set afterwards, it
    // would point at a finished action.
    if (soleAction_) live_ = soleAction_;
    for (const auto& action : state.actions_) {
        if (action->entry_ != entry) break;
        Hook(*action, "OnEnter", [&] { action->OnEnter(); });
    }
    // Covers a state without actions and one whose actions all finished on entry.
    Push(OpKind::FinishedCheck, {}, entry);
}

// Finished actions get OnExit too. entered_ is cleared after the hook, so a finish reported there
// still queues a check, which Drain discards because the entry has changed or the machine has
// stopped.
void StateMachine::Exit() {
    if (!active_) return;
    live_ = &NoLiveAction();
    for (const auto& action : active_->actions_) {
        if (!action->entered_) continue;
        Hook(*action, "OnExit", [&] { action->OnExit(); });
        action->entered_ = false;
    }
}

bool StateMachine::Transition(FsmState& target, int& transitions) {
    // The counter belongs to one Drain call: the 1,000th transition is made, the 1,001st refused.
    if (++transitions > kMaxTransitionsPerHandling) {
        Log::Error(fmt::format("State machine {}: more than {} transitions in one handling; stopped in state \"{}\".",
                               OwnerName(), kMaxTransitionsPerHandling, ActiveStateName()));
        // Drops everything waiting, which ends Drain's loop; the machine keeps running in its
        // present state.
        ClearQueue();
        return false;
    }
    inStep_ = true;
    Exit();
    Enter(target);
    inStep_ = false;
    return true;
}

void StateMachine::Drain() {
    if (draining_) return;
    draining_ = true;
    int transitions = 0;
    while (!QueueEmpty()) {
        Op& front = queue_[head_];
        current_.kind = front.kind;
        current_.entry = front.entry;
        // The op is moved out and its slot freed before handling, because a hook may push ops and
        // grow the ring, leaving `front` dangling. A nested Drain returns at once, so current_
        // stays intact meanwhile.
        current_.name.swap(front.name);
        head_ = (head_ + 1) % static_cast<std::uint32_t>(queue_.size());
        --queued_;
        const Op& op = current_;
        switch (op.kind) {
        case OpKind::Start:
            if (!running_) DoStart(start_);
            break;
        case OpKind::Stop:
            DoStop();
            break;
        case OpKind::Switch: {
            FsmState* target = FindState(op.name);
            if (!target) break;
            // A stopped machine starts at the target itself, without passing through its start
            // state.
            if (!running_) DoStart(target);
            else Transition(*target, transitions);
            break;
        }
        case OpKind::FinishedCheck: {
            // If two actions finish on entry 7, three checks are queued. The first takes the
            // FINISHED transition to entry 8, and the other two, still carrying 7, are dropped
            // here.
            if (!running_ || !active_ || op.entry != entry_) break;
            bool all = true;
            for (const auto& action : active_->actions_) all = all && action->finished_;
            if (!all) break;
            if (FsmState* target = active_->Target("FINISHED")) Transition(*target, transitions);
            break;
        }
        case OpKind::Event: {
            if (!running_ || !active_) break;
            // An event with no transition from this state is discarded, not kept for a later one.
            // A sent "FINISHED" is matched here without waiting for the actions.
            if (FsmState* target = active_->Target(op.name)) Transition(*target, transitions);
            break;
        }
        }
    }
    draining_ = false;
}

} // namespace platform::fsm
