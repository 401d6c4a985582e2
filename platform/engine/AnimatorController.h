#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/AnimatorStateBehaviour.h"

namespace platform::engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameterIndex = -1;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destinationState = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
    // Only for any-state transitions: whether it may fire while already in its destination.
    bool canTransitionToSelf = false;
};

// An event on a state's timeline: at `time` seconds of state time, the animator calls the
// handler named `functionName` on the components of its object.
struct AnimationEvent {
    enum class Argument { None, Text, Float, Int };

    std::string functionName;
    float time = 0.0f;
    Argument argument = Argument::None;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimatorBehaviourSlot {
    std::string typeName;
    AnimatorStateBehaviour::Factory factory;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float length = 0.0f; // seconds at speed 1
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationEvent> events; // by time
    std::vector<AnimatorBehaviourSlot> behaviours;
};

// An animator controller asset: parameters with defaults, states with lengths, a default state,
// ordered transitions and state behaviours. Shared by every animator that uses it; the run-time
// values live in the animators.
class AnimatorController {
public:
    // 32-bit FNV-1a of the UTF-8 bytes, read as a signed int. Parameter and state names share it.
    static int NameToHash(std::string_view name);

    // Resolves a behaviour type name to its factory; an empty factory means unknown.
    using BehaviourResolver = std::function<AnimatorStateBehaviour::Factory(const std::string& typeName)>;

    // Fills `controller` from {"parameters":[...], "states":[...], "defaultState":..., "anyState":[...]}.
    // Broken parts (unknown state or parameter in a transition, a condition that does not fit its
    // parameter, an unknown behaviour type) are logged and left out; a non-object is false.
    // Behaviour types resolve through `resolveBehaviour`, by default the registered ones.
    static bool Read(AnimatorController& controller, const nlohmann::json& j, const std::string& file,
                     const BehaviourResolver& resolveBehaviour = {});

    const std::string& name() const { return _name; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return _anyState; }
    int defaultState() const { return _defaultState; } // -1 without states

    int FindParameter(int nameHash) const;
    int FindState(int nameHash) const;

    // Building in code (tests, tools).
    int AddParameter(const std::string& name, AnimatorParameterType type);
    AnimatorParameter& parameter(int index) { return _parameters.at(static_cast<size_t>(index)); }
    int AddState(const std::string& name, float length, bool loop = false);
    AnimatorState& state(int index) { return _states.at(static_cast<size_t>(index)); }
    void SetDefaultState(int index) { _defaultState = index; }
    void AddAnyStateTransition(AnimatorTransition t) { _anyState.push_back(std::move(t)); }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    int _defaultState = -1;
};

} // namespace platform::engine
