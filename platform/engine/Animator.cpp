/*
 * Runs a controller's state machine for one component. Setters store parameter values and Play
 * records a request; Advance then moves the state's time and hands over to AdvanceAndTransition
 * unless a cached bound shows that no transition can fire yet. While an animator waits, its time
 * lives in a slot of the system, so the setters, Play, resets and Advance call StopWaiting first.
 * Callbacks may replace the controller in the middle of a step, so the step holds the old one and
 * stops once it sees a different one.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/AnimatorSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/ValueTraits.h"

namespace platform::engine {

namespace {

// Callers that have only the hash get a text such as "Hash 42" in their messages.
std::string Label(int hash, std::string_view name)
{
    return name.empty() ? fmt::format("Hash {}", hash) : std::string(name);
}

bool LogHeard() { return Log::IsEnabled() || Log::IsCaptured(); }

const char* TypeLabel(AnimatorParameterType t)
{
    switch (t) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Cycles of a looping state whose events one update may deliver; a huge delta does not loop for ever.
constexpr int kMaxEventCycles = 64;

} // namespace

} // namespace platform::engine

void platform::json::JsonTraits<platform::engine::AnimatorControllerPath>::Read(
    platform::engine::AnimatorControllerPath& v, const Value& json, ReadContext& ctx)
{
    // The path is read as a plain string first; with an application running, the controller is
    // then preloaded, ahead of the Load in Awake.
    JsonTraits<std::string>::Read(v, json, ctx);
    if (v.empty()) return;
    if (auto* app = platform::engine::Application::TryCurrent()) app->GetResources().Preload(v);
}

void platform::json::JsonTraits<platform::engine::AnimatorControllerPath>::Write(
    const platform::engine::AnimatorControllerPath& v, WriteContext& ctx)
{
    JsonTraits<std::string>::Write(v, ctx);
}

namespace platform::engine {

// The controller is shared with the original, but parameter values, the current state and a
// pending Play are not taken over. Registration is not copied either, as the system must get the
// copy's own pointer from its Awake.
Animator::Animator(const Animator& other)
    : Component(other),
      controllerPath(other.controllerPath),
      _controller(other._controller),
      _speed(other._speed),
      _updateMode(other._updateMode)
{
    // A copy starts fresh: the controller's defaults, no state entered yet.
    ResetRuntime();
}

Animator::~Animator() = default;

void Animator::Awake()
{
    // A controller set by code before waking wins over the path. A failed load is logged, and the
    // animator is still registered below, without a controller.
    if (!_controller && !controllerPath.empty()) {
        if (auto* app = Application::TryCurrent()) {
            auto loaded = app->GetResources().Load<AnimatorController>(controllerPath);
            if (loaded)
                SetController(std::move(loaded));
            else
                Log::Error(fmt::format("Animator '{}': animator controller '{}' not found", Path(),
                                       std::string_view(controllerPath)));
        }
    }
    // The flag keeps a repeated Awake from adding the same pointer to the system twice.
    if (!_registered) {
        if (auto* app = Application::TryCurrent()) {
            AnimatorSystem::Of(*app).Add(this);
            _registered = true;
        }
    }
}

void Animator::OnDisable()
{
    StopWaiting();
}

void Animator::EnabledFlagChanged()
{
    // Disabled without an OnDisable (off a live object): a waiting animator must not go on ageing.
    StopWaiting();
    ++enabledFlagChanges_;
}

void Animator::StopWaitingNow()
{
    // Needs _system to be set, since it is used here without a test.
    _system->StopWaiting(*this);
}

float Animator::StateTime() const
{
    // A slot of 0 or more means the animator is waiting and the system's entry holds the current
    // time; _stateTime is not the value to read then.
    return _waitSlot >= 0 ? _system->_animators[static_cast<size_t>(_waitSlot)].stateTime : _stateTime;
}

bool Animator::CanWaitQuietly() const
{
    // What Advance's quiet step asks, less the time: only the state's events could make it do more.
    return _quietKnown && _pendingPlay < 0 && _current >= 0 &&
           _controller->states()[static_cast<size_t>(_current)].events.empty();
}

void Animator::SetSpeed(float speed)
{
    // The wait ends before the speed changes, so time already waited is not counted at the new
    // speed. The quiet bound stays valid because it is a normalized time, which does not depend on
    // speed.
    StopWaiting();
    _speed = speed;
}

void Animator::SetUpdateMode(UpdateMode mode)
{
    StopWaiting();
    _updateMode = mode;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    ResetRuntime();
}

void Animator::ResetRuntime()
{
    // This comes first because the lines below replace the state and time that a waiting slot
    // stands for.
    StopWaiting();
    _values.clear();
    // A visual shown again sets the same controller anew: each state keeps its behaviours when every
    // one of them starts over exactly as made, and its list's room otherwise, so that only those that
    // cannot are made afresh. The old controller lived until now, so a new one never has its address.
    const bool sameController = _controller && _controller.get() == _behavioursFor;
    // One behaviour that cannot restart empties the whole list, including those before it that did
    // restart, so a state never mixes kept and new behaviours.
    for (auto& list : _behaviours)
        if (!sameController || !std::all_of(list.begin(), list.end(), [](const auto& b) { return b->Restart(); }))
            list.clear();
    _behavioursFor = _controller.get();
    // With no current state and no pending Play, the next full step enters the controller's
    // default state.
    _current = -1;
    _stateTime = 0.0f;
    _freshEntry = false;
    _pendingPlay = -1;
    _quietKnown = false;
    if (!_controller)
        return;
    // Values are stored in the order of the controller's parameters, so one index serves both
    // lists. All three fields are filled, and the parameter's type decides which one is used.
    for (const auto& p : _controller->parameters()) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        _values.push_back(v);
    }
    // Most controllers (a menu's show and hide) have no behaviours, and are set at a first wake in play:
    // only those with some get the lists.
    const auto& states = _controller->states();
    // Returning here leaves _behaviours without a list for each state, which BehavioursOf allows
    // for by testing the controller's slots first.
    if (std::none_of(states.begin(), states.end(), [](const AnimatorState& st) { return !st.behaviours.empty(); }))
        return;
    _behaviours.resize(states.size());
    // Made with the controller too, while the scene loads, so that a state's first entry in play does
    // not allocate.
    for (size_t state = 0; state < _behaviours.size(); ++state) BehavioursOf(static_cast<int>(state));
}

// Turns a hash into an index valid for both _values and the controller's parameters, or -1 when
// the name is unknown or the type does not fit. Setters then change nothing and getters answer
// false or 0. Int and Float are not converted into each other.
int Animator::ParameterIndex(int hash, std::string_view name, AnimatorParameterType wanted, const char* verb) const
{
    const int index = _controller ? _controller->FindParameter(hash) : -1;
    if (index < 0) {
        // Asked on every step of some crews' machines: the line is built only for someone to read it.
        if (LogHeard())
            Log::Warning(fmt::format("Animator '{}': parameter '{}' does not exist", Path(), Label(hash, name)));
        return -1;
    }
    const AnimatorParameterType actual = _controller->parameters()[static_cast<size_t>(index)].type;
    // A trigger is a bool that transitions reset, so it may be read and written as one.
    const bool boolOnTrigger = wanted == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
    if (actual != wanted && !boolOnTrigger) {
        if (LogHeard())
            Log::Warning(fmt::format("Animator '{}': cannot {} parameter '{}' of type {} as {}", Path(), verb,
                                 Label(hash, name), TypeLabel(actual), TypeLabel(wanted)));
        return -1;
    }
    return index;
}

void Animator::SetBool(int hash, bool value, std::string_view name)
{
    // The lookup comes before StopWaiting, so a refused call leaves a waiting animator
    // undisturbed.
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Bool, "set");
    if (i >= 0) {
        StopWaiting();
        _values[static_cast<size_t>(i)].b = value;
        // A new value can make a transition's conditions hold, so the cached quiet bound no longer
        // proves anything and the next step looks at the transitions again.
        _quietKnown = false;
    }
}

bool Animator::GetBool(int hash, std::string_view name) const
{
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Bool, "get");
    return i >= 0 && _values[static_cast<size_t>(i)].b;
}

void Animator::SetFloat(int hash, float value, std::string_view name)
{
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Float, "set");
    if (i >= 0) {
        StopWaiting();
        _values[static_cast<size_t>(i)].f = value;
        _quietKnown = false;
    }
}

float Animator::GetFloat(int hash, std::string_view name) const
{
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Float, "get");
    return i >= 0 ? _values[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(int hash, int value, std::string_view name)
{
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Int, "set");
    if (i >= 0) {
        StopWaiting();
        _values[static_cast<size_t>(i)].i = value;
        _quietKnown = false;
    }
}

int Animator::GetInteger(int hash, std::string_view name) const
{
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Int, "get");
    return i >= 0 ? _values[static_cast<size_t>(i)].i : 0;
}

// A set trigger stays set until a transition that names it is taken or it is reset; steps that
// take no transition leave it alone.
void Animator::SetTriggerValue(int hash, bool value, std::string_view name)
{
    const int i = ParameterIndex(hash, name, AnimatorParameterType::Trigger, value ? "set" : "reset");
    if (i >= 0) {
        StopWaiting();
        _values[static_cast<size_t>(i)].b = value;
        _quietKnown = false;
    }
}

bool Animator::HasParameter(int hash) const
{
    return _controller && _controller->FindParameter(hash) >= 0;
}

int Animator::parameterCount() const
{
    return _controller ? static_cast<int>(_controller->parameters().size()) : 0;
}

// Only records the request: the state changes in the next Advance, and a second Play before that
// replaces the first. An unknown state keeps the earlier request.
void Animator::Play(std::string_view stateName, float normalizedTime)
{
    const int hash = NameToHash(stateName);
    const int index = _controller ? _controller->FindState(hash) : -1;
    if (index < 0) {
        Log::Warning(fmt::format("Animator '{}': state '{}' could not be found", Path(), stateName));
        return;
    }
    StopWaiting();
    _pendingPlay = index;
    _pendingNormalizedTime = normalizedTime;
}

void Animator::Play(int stateHash, float normalizedTime)
{
    const int index = _controller ? _controller->FindState(stateHash) : -1;
    if (index < 0) {
        Log::Warning(fmt::format("Animator '{}': state 'Hash {}' could not be found", Path(), stateHash));
        return;
    }
    StopWaiting();
    _pendingPlay = index;
    _pendingNormalizedTime = normalizedTime;
}

bool Animator::HasState(int stateHash) const
{
    return _controller && _controller->FindState(stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const
{
    AnimatorStateInfo info;
    if (!_controller || _current < 0)
        return info;
    const AnimatorState& st = _controller->states()[static_cast<size_t>(_current)];
    info.shortNameHash = st.nameHash;
    info.length = st.length;
    info.speed = st.speed;
    info.loop = st.loop;
    // Not wrapped for looping states: 5 seconds into a 2 second loop gives 2.5, two full cycles
    // and a half. A state without length counts as finished, at 1.
    info.normalizedTime = st.length > 0.0f ? StateTime() / st.length : 1.0f;
    return info;
}

int Animator::currentStateHash() const
{
    return GetCurrentAnimatorStateInfo().shortNameHash;
}

float Animator::normalizedTime() const
{
    return GetCurrentAnimatorStateInfo().normalizedTime;
}

float Animator::currentStateLength() const
{
    return GetCurrentAnimatorStateInfo().length;
}

// Returns the state's behaviours, making them from the controller's factories if the list is
// empty. Slots with no factory, or whose factory yields null, are skipped, so the list may be
// shorter than the slots.
std::vector<std::unique_ptr<AnimatorStateBehaviour>>& Animator::BehavioursOf(int state)
{
    const auto& slots = _controller->states()[static_cast<size_t>(state)].behaviours;
    // A state without behaviours has no list of its own (see ResetRuntime); nobody adds to this one.
    static std::vector<std::unique_ptr<AnimatorStateBehaviour>> none;
    if (slots.empty()) return none;
    auto& list = _behaviours[static_cast<size_t>(state)];
    if (list.empty()) {
        for (const auto& slot : slots) {
            auto b = slot.factory ? slot.factory() : nullptr;
            if (b)
                list.push_back(std::move(b));
        }
    }
    return list;
}

void Animator::Enter(int state, float normalizedTime)
{
    const AnimatorState& st = _controller->states()[static_cast<size_t>(state)];
    _current = state;
    // The start is given as a share of the length: 0.25 in a 2 second state starts at 0.5 seconds,
    // and a negative share starts at 0.
    _stateTime = std::max(0.0f, normalizedTime) * st.length;
    // Lets the next event delivery include events placed exactly at the start time, which the
    // range would otherwise leave out.
    _freshEntry = true;
    // The old bound came from the transitions of the state just left.
    _quietKnown = false;
    // Taken once, so each behaviour sees the same entry values even if an earlier one changes the
    // animator. A standard exception from one is logged and the rest still run.
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (auto& b : BehavioursOf(state)) {
        try {
            b->OnStateEnter(*this, info);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Animator '{}': state behaviour failed on entering '{}': {}", Path(), st.name,
                                   e.what()));
        }
    }
}

// Only tells the behaviours; _current keeps naming the state being left until Enter replaces it.
// Before the first entry there is nothing to leave.
void Animator::Exit()
{
    if (_current < 0)
        return;
    const int state = _current;
    const AnimatorState& st = _controller->states()[static_cast<size_t>(state)];
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (auto& b : BehavioursOf(state)) {
        try {
            b->OnStateExit(*this, info);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Animator '{}': state behaviour failed on leaving '{}': {}", Path(), st.name,
                                   e.what()));
        }
    }
}

// Fires the events with a time after `from` and up to `to`. Leaving out `from` keeps an event on
// the border of two steps from firing twice. When time runs backwards nothing fires.
void Animator::DeliverEvents(const AnimatorState& st, float from, float to, bool includeFrom)
{
    if (st.events.empty() || to < from)
        return;
    auto fire = [&](const AnimationEvent& ev) {
        bool received = false;
        if (GameObject* go = gameObject()) {
            for (IAnimationEventReceiver* r : go->GetComponents<IAnimationEventReceiver>()) {
                try {
                    // The call stands left of the || so that it runs for each receiver, even after
                    // one has accepted the event.
                    received = r->OnAnimationEvent(ev) || received;
                } catch (const std::exception& e) {
                    Log::Error(fmt::format("Animator '{}': animation event '{}' failed: {}", Path(), ev.functionName,
                                           e.what()));
                    // A receiver that threw did exist, so the warning about a missing receiver is
                    // not added to the error.
                    received = true;
                }
            }
        }
        if (!received)
            Log::Warning(fmt::format("Animator '{}': animation event '{}' has no receiver", Path(),
                                     ev.functionName));
    };
    auto inRange = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };

    if (st.loop && st.length > 0.0f) {
        const double len = st.length;
        // State time keeps growing over the cycles, so each event is tried at k * length + its own
        // time. With length 2, from 1.5 to 4.5 covers cycles 0 to 2, and an event at 0.5 is tried
        // at 0.5, 2.5 and 4.5 and fires for the last two.
        long long first = static_cast<long long>(std::floor(from / len));
        const long long last = static_cast<long long>(std::floor(to / len));
        // Keeps the latest cycles and drops the oldest: with last at 200, first becomes at least
        // 137, which leaves 64 cycles.
        first = std::max(first, last - kMaxEventCycles + 1);
        for (long long k = first; k <= last; ++k)
            for (const auto& ev : st.events)
                if (ev.time >= 0.0f && ev.time <= st.length &&
                    inRange(static_cast<float>(static_cast<double>(k) * len + ev.time)))
                    fire(ev);
    } else {
        for (const auto& ev : st.events)
            if (inRange(ev.time))
                fire(ev);
    }
}

// All conditions must hold, and a transition without conditions holds at once, leaving only its
// exit time to wait for.
bool Animator::ConditionsHold(const AnimatorTransition& t) const
{
    for (const auto& c : t.conditions) {
        const Value& v = _values[static_cast<size_t>(c.parameterIndex)];
        const AnimatorParameterType type = _controller->parameters()[static_cast<size_t>(c.parameterIndex)].type;
        // Greater and Less compare an Int as a float, while Equals and NotEqual read the integer
        // and cut the threshold's fraction: 2.9 compares as 2.
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v.b; break;
        case AnimatorConditionMode::IfNot: ok = !v.b; break;
        case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
        case AnimatorConditionMode::Less: ok = number < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t)
{
    // Only the triggers named by the taken transition are reset; others stay set for a later one.
    for (const auto& c : t.conditions)
        if (_controller->parameters()[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
            _values[static_cast<size_t>(c.parameterIndex)].b = false;
    _quietKnown = false;
}

// Returns the first transition that may fire, with any-state ones tried before the state's own, so
// list order is priority. When none may, it stores how long that stays true.
const AnimatorTransition* Animator::FindTransition(const AnimatorState& st, float normalized)
{
    // Every transition whose conditions hold but whose exit time is still ahead bounds the quiet
    // time: until the state reaches the nearest of them, or a parameter changes, none can fire.
    float quietUntil = std::numeric_limits<float>::infinity();
    auto matches = [&](const AnimatorTransition& t) {
        if (!ConditionsHold(t))
            return false;
        if (t.hasExitTime && !(normalized >= t.exitTime)) {
            // With the state at 0.2 and exit times 0.5 and 0.9 ahead, the bound becomes 0.5.
            // Transitions whose conditions fail set no bound, as only a parameter change can help
            // them, and that clears _quietKnown.
            quietUntil = std::min(quietUntil, t.exitTime);
            return false;
        }
        return true;
    };
    for (const auto& t : _controller->anyStateTransitions()) {
        if (t.destinationState == _current && !t.canTransitionToSelf)
            continue;
        if (matches(t))
            return &t;
    }
    for (const auto& t : st.transitions)
        if (matches(t))
            return &t;
    // Stored only when nothing matched. Infinity means that time alone can never cause a
    // transition here.
    _quietUntil = quietUntil;
    _quietKnown = true;
    return nullptr;
}

void Animator::Advance(float deltaSeconds)
{
    StopWaiting();
    // Negative, infinite and NaN deltas count as 0.
    if (!(deltaSeconds >= 0.0f && deltaSeconds <= std::numeric_limits<float>::max()))
        deltaSeconds = 0.0f;
    // Most animators wait in a state most of the time: their transitions are not looked at again
    // until a parameter changes or the state's time reaches an exit time. Known only once a state
    // was entered and no play was asked since.
    if (_quietKnown && _pendingPlay < 0) {
        const AnimatorState& st = _controller->states()[static_cast<size_t>(_current)];
        if (st.events.empty()) {
            // Worked out in a local, so that if the bound is reached the full step starts from the
            // old _stateTime and the delta is not counted twice.
            const float time = std::max(0.0f, _stateTime + deltaSeconds * _speed * st.speed);
            const float normalized = st.length > 0.0f ? time / st.length : 1.0f;
            // In a 2 second state at 0.5 seconds, a delta of 0.1 at speed 1 gives 0.3; with a
            // bound of 0.5 the step ends here.
            if (normalized < _quietUntil) {
                _stateTime = time;
                _freshEntry = false;
                return;
            }
        }
    }
    AdvanceAndTransition(deltaSeconds);
}

// Makes one full step: enter a requested or default state, move the time, deliver events, then
// take at most one transition. A state entered by Play or by default gets this step's delta; one
// entered by a transition starts moving in the next step.
void Animator::AdvanceAndTransition(float deltaSeconds)
{
    if (!_controller || _controller->states().empty())
        return;

    // The callbacks of exits, entries and events may replace the controller: it is held across them.
    if (_pendingPlay >= 0 || _current < 0) {
        const std::shared_ptr<const AnimatorController> controller = _controller;
        if (_pendingPlay >= 0) {
            const int target = _pendingPlay;
            // Cleared before the callbacks run, so a Play asked from one of them remains pending
            // for the next step.
            _pendingPlay = -1;
            Exit();
            // The target index belongs to the old controller and must not be used with a new one.
            if (_controller != controller)
                return;
            Enter(target, _pendingNormalizedTime);
        } else {
            // A negative default falls back to the first state, which exists because an empty
            // state list returned above.
            Enter(std::max(0, controller->defaultState()), 0.0f);
        }
        // A negative _current shows that a callback set the same controller again, which the
        // pointer comparison cannot tell.
        if (_controller != controller || _current < 0)
            return;
    }

    const AnimatorState& st = _controller->states()[static_cast<size_t>(_current)];
    const float from = _stateTime;
    _stateTime = std::max(0.0f, _stateTime + deltaSeconds * _speed * st.speed);
    const bool includeFrom = _freshEntry;
    _freshEntry = false;
    if (!st.events.empty()) {
        const std::shared_ptr<const AnimatorController> controller = _controller;
        const int stateBeforeEvents = _current;
        DeliverEvents(st, from, _stateTime, includeFrom);
        // After a callback changed the state or controller, `st` is no longer the current state
        // and its transitions must not be tried.
        if (_controller != controller || _current != stateBeforeEvents)
            return;
    }

    const float normalized = st.length > 0.0f ? _stateTime / st.length : 1.0f;
    // States with events skip the short path in Advance, so the bound spares them the transition
    // search here.
    if (_quietKnown && normalized < _quietUntil)
        return;
    const AnimatorTransition* taken = FindTransition(st, normalized);
    if (!taken)
        return;
    // Holding the controller also keeps `taken`, which points into it, alive through the exit
    // callbacks.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    // Done before Exit, so exit and entry behaviours already see the triggers reset and can set
    // them anew without losing them.
    ConsumeTriggers(*taken);
    const int destination = taken->destinationState;
    Exit();
    if (_controller != controller)
        return;
    Enter(destination, 0.0f);
}

} // namespace platform::engine
