#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/AnimatorStateBehaviour.h"
#include "platform/engine/Component.h"

namespace platform::json {
template <class T>
class FieldList;
template <class T>
struct JsonTraits;
class Value;
class ReadContext;
class WriteContext;
class CopyContext;
} // namespace platform::json

namespace platform::engine {

class AnimatorSystem;

// An animator's controller as scenes and templates name it (a resource path). Read from a file, it
// has the controller read ahead (Resources::Preload): animators mostly wake in play, a hidden menu's
// at its first show, and the controller's read would land there. The animator still takes it at wake.
struct AnimatorControllerPath : std::string {
    using std::string::basic_string;
    using std::string::operator=;
};

// Implemented by components that take animation events. The animator offers each event to every
// component of its object that implements this; answer true when `event.functionName` is one of
// yours (the event then counts as received).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Runs an animator controller on one object. Nothing is drawn: the animator keeps its parameters,
// its current state and that state's time, calls the states' behaviours on entry and exit, and
// delivers the states' animation events.
//
// Each frame (animation phase) an active, enabled animator
//   1. enters the default state on its first update (or the state a Play asked for),
//   2. advances the state's time by the frame delta x speed x the state's speed (scaled time, or
//      unscaled with UpdateMode::UnscaledTime) and delivers the events passed,
//   3. takes the first transition that matches (any-state transitions first, then the state's own
//      in order); it is instant: the old state's exit is reported, then the new state's entry, and
//      the triggers its conditions used are consumed. At most one transition per update.
// Unknown parameters and states are warned about and change nothing. A controller must not be
// edited while an animator runs it: the animator remembers, between parameter changes, how long
// its transitions cannot fire.
class Animator : public Component {
    friend class AnimatorSystem;

public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    static int NameToHash(std::string_view name) { return AnimatorController::NameToHash(name); }

    void Awake() override;
    void OnDisable() override;

    // The controller; setting one resets parameters to its defaults and the state to "not entered".
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }

    // Parameters, by name or NameToHash.
    void SetBool(std::string_view name, bool value) { SetBool(NameToHash(name), value, name); }
    void SetBool(int hash, bool value) { SetBool(hash, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(NameToHash(name), name); }
    bool GetBool(int hash) const { return GetBool(hash, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(NameToHash(name), value, name); }
    void SetFloat(int hash, float value) { SetFloat(hash, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(NameToHash(name), name); }
    float GetFloat(int hash) const { return GetFloat(hash, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(NameToHash(name), value, name); }
    void SetInteger(int hash, int value) { SetInteger(hash, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(NameToHash(name), name); }
    int GetInteger(int hash) const { return GetInteger(hash, {}); }
    void SetTrigger(std::string_view name) { SetTriggerValue(NameToHash(name), true, name); }
    void SetTrigger(int hash) { SetTriggerValue(hash, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(NameToHash(name), false, name); }
    void ResetTrigger(int hash) { SetTriggerValue(hash, false, {}); }
    bool HasParameter(int hash) const;
    int parameterCount() const;

    // Switches to a state at the next update (exit of the current state, then entry), starting at
    // `normalizedTime` of it. An unknown state warns and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Play(int stateHash, float normalizedTime = 0.0f);
    bool HasState(int stateHash) const;

    // The current state (all zero before the first update).
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    int currentStateHash() const;
    float normalizedTime() const;
    float currentStateLength() const;
    bool hasEnteredState() const { return _current >= 0; }

    float speed() const { return _speed; }
    void SetSpeed(float speed);
    UpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode);

    // One animator update by `deltaSeconds` (before speed). The animation phase calls it with the
    // frame's delta; tests may call it directly.
    void Advance(float deltaSeconds);

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<Animator>& f);

protected:
    void EnabledFlagChanged() override;

    // Read from scenes: the controller's resource path (loaded at wake when no controller is set).
    AnimatorControllerPath controllerPath;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void ResetRuntime();
    // A waiting animator's state time is kept by the animation phase (see AnimatorSystem): it is
    // brought back before anything may end the wait, and read from there meanwhile.
    void StopWaiting() { if (_waitSlot >= 0) StopWaitingNow(); }
    void StopWaitingNow();
    float StateTime() const;
    bool CanWaitQuietly() const;
    int ParameterIndex(int hash, std::string_view name, AnimatorParameterType wanted, const char* verb) const;
    void SetBool(int hash, bool value, std::string_view name);
    bool GetBool(int hash, std::string_view name) const;
    void SetFloat(int hash, float value, std::string_view name);
    float GetFloat(int hash, std::string_view name) const;
    void SetInteger(int hash, int value, std::string_view name);
    int GetInteger(int hash, std::string_view name) const;
    void SetTriggerValue(int hash, bool value, std::string_view name);

    bool ConditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* FindTransition(const AnimatorState& st, float normalized);
    void AdvanceAndTransition(float deltaSeconds);
    void ConsumeTriggers(const AnimatorTransition& t);
    void Enter(int state, float normalizedTime);
    void Exit();
    void DeliverEvents(const AnimatorState& st, float from, float to, bool includeFrom);
    std::vector<std::unique_ptr<AnimatorStateBehaviour>>& BehavioursOf(int state);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> _behaviours; // per state, made on first use
    // The controller the behaviours above were made for (never read through: only compared).
    const AnimatorController* _behavioursFor = nullptr;
    int _current = -1;
    float _stateTime = 0.0f;     // seconds into the current state
    bool _freshEntry = false;    // no update has advanced the state yet
    int _pendingPlay = -1;
    float _pendingNormalizedTime = 0.0f;
    float _speed = 1.0f;
    UpdateMode _updateMode = UpdateMode::Normal;
    bool _registered = false;
    // Known after an update that took no transition, until a parameter or the state changes: the
    // normalised time below which none can fire (infinity when none waits for an exit time).
    bool _quietKnown = false;
    float _quietUntil = 0.0f;
    // While quiet and enabled in the animation phase: the phase's record of this animator.
    AnimatorSystem* _system = nullptr;
    int _waitSlot = -1;
    // Every animator's enabled-flag changes, counted for the animation phase's off marks (main thread).
    static inline uint64_t enabledFlagChanges_ = 0;
};

} // namespace platform::engine

template <>
struct platform::json::JsonTraits<platform::engine::AnimatorControllerPath> {
    static void Read(platform::engine::AnimatorControllerPath& v, const Value& json, ReadContext& ctx);
    static void Write(const platform::engine::AnimatorControllerPath& v, WriteContext& ctx);
    static void Copy(const platform::engine::AnimatorControllerPath& from, platform::engine::AnimatorControllerPath& to,
                     CopyContext&)
    {
        to = from;
    }
    static bool IsNone(const platform::engine::AnimatorControllerPath&) { return false; }
};
