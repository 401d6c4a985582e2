/*
 * Builds an animator controller from JSON and keeps the table from which state behaviour types are
 * looked up by name. Read works in a fixed order: parameters, then states with their behaviours
 * and events, then transitions, then the default state, because later steps look up what earlier
 * ones added. Names are turned into hashes by NameToHash, and lookups compare those hashes, giving
 * indices into the parameter and state lists that transitions then store. A bad entry is logged
 * and skipped or given a fallback value; only a root that is not an object makes the read fail.
 */
#include "platform/engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"

namespace platform::engine {

// This is 32-bit FNV-1a: xor in a byte, then multiply, so the order of the letters counts. "a"
// gives 0xE40C292C, which comes back as the int -468965076; negative hashes are normal and do not
// mean "not found".
int AnimatorController::NameToHash(std::string_view name)
{
    // Unsigned, because the multiplication is meant to wrap modulo 2^32; signed overflow would be
    // undefined.
    uint32_t h = 2166136261u;
    // Bytes are taken as unsigned char so that UTF-8 bytes above 127 hash alike whether the
    // platform's plain char is signed or not.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    return AnimatorController::NameToHash(name) == shortNameHash;
}

// Returns the position in _parameters, or -1. Conditions store this position, so parameters must
// not be reordered or removed once transitions have been read.
int AnimatorController::FindParameter(int nameHash) const
{
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].nameHash == nameHash)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int nameHash) const
{
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].nameHash == nameHash)
            return static_cast<int>(i);
    return -1;
}

// Does not look for duplicates: after a second add of the same name, FindParameter would still
// return the first. Read therefore checks before it calls this.
int AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type)
{
    AnimatorParameter p;
    p.name = name;
    p.nameHash = NameToHash(name);
    p.type = type;
    _parameters.push_back(std::move(p));
    return static_cast<int>(_parameters.size()) - 1;
}

// Returns the new state's index. Adding may move the stored states, so a reference to a state
// taken earlier must not be used afterwards.
int AnimatorController::AddState(const std::string& name, float length, bool loop)
{
    AnimatorState s;
    s.name = name;
    s.nameHash = NameToHash(name);
    s.length = length;
    s.loop = loop;
    _states.push_back(std::move(s));
    // The first state added becomes the default, which gives Read its fallback when the JSON names
    // no usable one.
    if (_defaultState < 0)
        _defaultState = 0;
    return static_cast<int>(_states.size()) - 1;
}

namespace {

using nlohmann::json;

// A missing key counts as success and leaves `out` alone, so callers put their default there
// first. False means the key is present but is not a finite number.
bool ReadNumber(const json& j, const char* key, float& out)
{
    auto it = j.find(key);
    if (it == j.end())
        return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        return false;
    out = it->get<float>();
    return true;
}

// Matching is exact, including case: "Float" is accepted, "float" is not. `out` is written only on
// success.
bool ParseParameterType(const std::string& s, AnimatorParameterType& out)
{
    if (s == "Float") out = AnimatorParameterType::Float;
    else if (s == "Int") out = AnimatorParameterType::Int;
    else if (s == "Bool") out = AnimatorParameterType::Bool;
    else if (s == "Trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

bool ParseMode(const std::string& s, AnimatorConditionMode& out)
{
    if (s == "If") out = AnimatorConditionMode::If;
    else if (s == "IfNot") out = AnimatorConditionMode::IfNot;
    else if (s == "Greater") out = AnimatorConditionMode::Greater;
    else if (s == "Less") out = AnimatorConditionMode::Less;
    else if (s == "Equals") out = AnimatorConditionMode::Equals;
    else if (s == "NotEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

// Decides which tests make sense for a parameter type: on/off modes for Bool and Trigger,
// comparisons for numbers. Equals and NotEqual are for Int only, so a Float condition using Equals
// is refused.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
               mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
    }
    return false;
}

} // namespace

// Fills `controller` from parsed JSON; `file` supplies the asset name and the prefix of each
// message. True means the root was an object, not that each entry was accepted.
bool AnimatorController::Read(AnimatorController& controller, const nlohmann::json& j, const std::string& file,
                              const BehaviourResolver& resolver)
{
    const std::string& name = file;
    // This test comes before the controller is reset, so on failure it keeps what it held.
    if (!j.is_object()) {
        Log::Error(fmt::format("Animator controller '{}': expected an object", name));
        return false;
    }
    // Without a resolver, types come from AnimatorStateBehaviour::Find, so they must be registered
    // before the controller is read.
    const BehaviourResolver resolveBehaviour =
        resolver ? resolver : BehaviourResolver([](const std::string& t) { return AnimatorStateBehaviour::Find(t); });
    AnimatorController* c = &controller;
    *c = AnimatorController();
    c->_name = AssetBaseName(file);
    auto error = [&](const std::string& what) { Log::Error(fmt::format("Animator controller '{}': {}", name, what)); };

    if (auto it = j.find("parameters"); it != j.end()) {
        if (!it->is_array()) {
            error("'parameters' must be a list");
        } else {
            for (const auto& pj : *it) {
                if (!pj.is_object() || !pj.contains("name") || !pj["name"].is_string()) {
                    error("a parameter needs a text 'name'");
                    continue;
                }
                const std::string pname = pj["name"].get<std::string>();
                // Left unset here: the check below gets past its last test only when
                // ParseParameterType has written it.
                AnimatorParameterType type;
                if (!pj.contains("type") || !pj["type"].is_string() ||
                    !ParseParameterType(pj["type"].get<std::string>(), type)) {
                    error(fmt::format("parameter '{}' needs a type of Float, Int, Bool or Trigger", pname));
                    continue;
                }
                // The first declaration wins. The test is by hash, the same key that conditions
                // use to find a parameter.
                if (c->FindParameter(NameToHash(pname)) >= 0) {
                    error(fmt::format("parameter '{}' is declared twice", pname));
                    continue;
                }
                const int index = c->AddParameter(pname, type);
                // Taken after the add, since growing the list may move its elements.
                AnimatorParameter& p = c->_parameters[static_cast<size_t>(index)];
                if (auto d = pj.find("default"); d != pj.end()) {
                    bool ok = true;
                    switch (type) {
                    case AnimatorParameterType::Float:
                        // Any finite number will do for a Float, so 3 is fine. The Int case below
                        // wants a JSON integer, so 3.0 is refused there.
                        ok = d->is_number() && std::isfinite(d->get<double>());
                        if (ok) p.defaultFloat = d->get<float>();
                        break;
                    case AnimatorParameterType::Int:
                        ok = d->is_number_integer();
                        if (ok) p.defaultInt = d->get<int>();
                        break;
                    case AnimatorParameterType::Bool:
                    case AnimatorParameterType::Trigger:
                        ok = d->is_boolean();
                        if (ok) p.defaultBool = d->get<bool>();
                        break;
                    }
                    // The parameter stays declared even when its default is refused, so conditions
                    // that name it still resolve.
                    if (!ok)
                        error(fmt::format("parameter '{}' has a default of the wrong kind; kept the zero value", pname));
                }
            }
        }
    }

    // States first without transitions, so transitions may name any state.
    const json* statesJson = nullptr;
    if (auto it = j.find("states"); it != j.end()) {
        if (!it->is_array())
            error("'states' must be a list");
        else
            statesJson = &*it;
    }
    // Pairs each accepted state with its JSON for the transition pass. List position will not do,
    // as skipped entries shift the indices: with A, A, B in the list, B is entry 2 but state 1.
    // The pointers lead into `j`, which is not changed during the read.
    std::vector<std::pair<int, const json*>> stateSources;
    if (statesJson) {
        for (const auto& sj : *statesJson) {
            if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
                error("a state needs a text 'name'");
                continue;
            }
            const std::string sname = sj["name"].get<std::string>();
            if (c->FindState(NameToHash(sname)) >= 0) {
                error(fmt::format("state '{}' is declared twice", sname));
                continue;
            }
            float length = 0.0f, speed = 1.0f;
            // ReadNumber may already have stored a negative length when the second test fails,
            // hence the reset to 0 below.
            if (!ReadNumber(sj, "length", length) || length < 0.0f) {
                error(fmt::format("state '{}': 'length' must be a number of seconds, 0 or more", sname));
                length = 0.0f;
            }
            if (!ReadNumber(sj, "speed", speed)) {
                error(fmt::format("state '{}': 'speed' must be a number", sname));
                speed = 1.0f;
            }
            bool loop = false;
            if (auto l = sj.find("loop"); l != sj.end()) {
                if (l->is_boolean())
                    loop = l->get<bool>();
                else
                    error(fmt::format("state '{}': 'loop' must be true or false", sname));
            }
            const int index = c->AddState(sname, length, loop);
            AnimatorState& st = c->_states[static_cast<size_t>(index)];
            st.speed = speed;

            if (auto b = sj.find("behaviours"); b != sj.end() && b->is_array()) {
                for (const auto& bj : *b) {
                    // A behaviour is written either as a plain type name or as an object with a
                    // 'type'. Any other form leaves this empty, and the entry is reported as
                    // unknown without asking the resolver.
                    std::string typeName;
                    if (bj.is_string())
                        typeName = bj.get<std::string>();
                    else if (bj.is_object() && bj.contains("type") && bj["type"].is_string())
                        typeName = bj["type"].get<std::string>();
                    AnimatorStateBehaviour::Factory factory =
                        (!typeName.empty() && resolveBehaviour) ? resolveBehaviour(typeName) : nullptr;
                    if (!factory) {
                        error(fmt::format("state '{}': unknown state behaviour type '{}'", sname, typeName));
                        continue;
                    }
                    // Only the factory is kept; no behaviour object is made during the read.
                    st.behaviours.push_back(AnimatorBehaviourSlot{typeName, std::move(factory)});
                }
            }

            if (auto e = sj.find("events"); e != sj.end() && e->is_array()) {
                for (const auto& ej : *e) {
                    if (!ej.is_object() || !ej.contains("function") || !ej["function"].is_string() ||
                        ej["function"].get<std::string>().empty()) {
                        error(fmt::format("state '{}': an event needs a 'function' name", sname));
                        continue;
                    }
                    AnimationEvent ev;
                    ev.functionName = ej["function"].get<std::string>();
                    if (!ReadNumber(ej, "time", ev.time)) {
                        error(fmt::format("state '{}': event '{}' has a bad 'time'", sname, ev.functionName));
                        continue;
                    }
                    // An event carries at most one argument, tried in the order string, float,
                    // int. A value of the wrong kind is passed over: with "string": 5 and "float":
                    // 2, the event gets the float 2.
                    if (auto a = ej.find("string"); a != ej.end() && a->is_string()) {
                        ev.argument = AnimationEvent::Argument::Text;
                        ev.stringParameter = a->get<std::string>();
                    } else if (auto f = ej.find("float"); f != ej.end() && f->is_number()) {
                        ev.argument = AnimationEvent::Argument::Float;
                        ev.floatParameter = f->get<float>();
                    } else if (auto n = ej.find("int"); n != ej.end() && n->is_number_integer()) {
                        ev.argument = AnimationEvent::Argument::Int;
                        ev.intParameter = n->get<int>();
                    }
                    st.events.push_back(std::move(ev));
                }
                // Orders events by time, and the stable sort keeps file order among equal times: A
                // at 0.5, B at 0.2, C at 0.5 become B, A, C.
                std::stable_sort(st.events.begin(), st.events.end(),
                                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            }
            stateSources.emplace_back(index, &sj);
        }
    }

    // Fills `t` from one entry. On false the caller drops the whole transition, so one bad
    // condition never leaves a transition with only part of its conditions.
    auto readTransition = [&](const json& tj, const std::string& from, AnimatorTransition& t) -> bool {
        if (!tj.is_object() || !tj.contains("to") || !tj["to"].is_string()) {
            error(fmt::format("a transition from '{}' needs a 'to' state", from));
            return false;
        }
        const std::string to = tj["to"].get<std::string>();
        t.destinationState = c->FindState(NameToHash(to));
        if (t.destinationState < 0) {
            error(fmt::format("transition from '{}' to unknown state '{}'", from, to));
            return false;
        }
        if (auto e = tj.find("exitTime"); e != tj.end()) {
            if (!e->is_number() || !std::isfinite(e->get<double>())) {
                error(fmt::format("transition from '{}' to '{}': 'exitTime' must be a number", from, to));
                return false;
            }
            // The separate flag tells an exit time of 0 from having none.
            t.hasExitTime = true;
            t.exitTime = e->get<float>();
        }
        if (auto s = tj.find("canTransitionToSelf"); s != tj.end() && s->is_boolean())
            t.canTransitionToSelf = s->get<bool>();
        if (auto cs = tj.find("conditions"); cs != tj.end()) {
            if (!cs->is_array()) {
                error(fmt::format("transition from '{}' to '{}': 'conditions' must be a list", from, to));
                return false;
            }
            for (const auto& cj : *cs) {
                if (!cj.is_object() || !cj.contains("parameter") || !cj["parameter"].is_string()) {
                    error(fmt::format("transition from '{}' to '{}': a condition needs a 'parameter'", from, to));
                    return false;
                }
                const std::string pname = cj["parameter"].get<std::string>();
                AnimatorCondition cond;
                cond.parameterIndex = c->FindParameter(NameToHash(pname));
                if (cond.parameterIndex < 0) {
                    error(fmt::format("transition from '{}' to '{}': unknown parameter '{}'", from, to, pname));
                    return false;
                }
                const AnimatorParameterType ptype = c->_parameters[static_cast<size_t>(cond.parameterIndex)].type;
                // A condition without a mode means If, which fits only Bool and Trigger. A Float
                // or Int condition must therefore state its mode, or the transition is refused.
                std::string mode = "If";
                if (auto m = cj.find("mode"); m != cj.end() && m->is_string())
                    mode = m->get<std::string>();
                // The order matters: cond.mode is checked against the type only once ParseMode has
                // set it.
                if (!ParseMode(mode, cond.mode) || !ModeFits(cond.mode, ptype)) {
                    error(fmt::format("transition from '{}' to '{}': mode '{}' does not fit parameter '{}'", from, to,
                                      mode, pname));
                    return false;
                }
                if (!ReadNumber(cj, "threshold", cond.threshold)) {
                    error(fmt::format("transition from '{}' to '{}': 'threshold' must be a number", from, to));
                    return false;
                }
                t.conditions.push_back(cond);
            }
        }
        // An empty 'conditions' list counts as none. So {"to": "Idle"} is refused, while adding
        // "exitTime": 0 makes it acceptable.
        if (t.conditions.empty() && !t.hasExitTime) {
            error(fmt::format("transition from '{}' to '{}' has neither conditions nor an exit time", from, to));
            return false;
        }
        return true;
    };

    for (const auto& [index, sj] : stateSources) {
        auto tr = sj->find("transitions");
        if (tr == sj->end())
            continue;
        // This reference stays valid because no state is added from here on.
        AnimatorState& st = c->_states[static_cast<size_t>(index)];
        if (!tr->is_array()) {
            error(fmt::format("state '{}': 'transitions' must be a list", st.name));
            continue;
        }
        // Accepted transitions keep their file order, which matters because the animator takes the
        // first that matches.
        for (const auto& tj : *tr) {
            AnimatorTransition t;
            if (readTransition(tj, st.name, t))
                st.transitions.push_back(std::move(t));
        }
    }
    if (auto any = j.find("anyState"); any != j.end()) {
        if (!any->is_array()) {
            error("'anyState' must be a list of transitions");
        } else {
            for (const auto& tj : *any) {
                AnimatorTransition t;
                // "Any State" is only a label for messages here; it is not looked up as a state.
                if (readTransition(tj, "Any State", t))
                    c->_anyState.push_back(std::move(t));
            }
        }
    }

    if (auto d = j.find("defaultState"); d != j.end()) {
        // A value that is not text is treated like an unknown name: it is reported, and the
        // default set by AddState stands.
        const int index = d->is_string() ? c->FindState(NameToHash(d->get<std::string>())) : -1;
        if (index < 0)
            error("'defaultState' names no state; the first state is the default");
        else
            c->_defaultState = index;
    }
    return true;
}

namespace {

// The map is created on the first call, so types can be registered from static initialisers
// whatever order those run in. There is no lock, so Register must not run while another thread
// uses the map.
std::unordered_map<std::string, AnimatorStateBehaviour::Factory>& BehaviourTypes()
{
    static std::unordered_map<std::string, AnimatorStateBehaviour::Factory> types;
    return types;
}

} // namespace

// Registering a name again replaces its factory for later lookups.
void AnimatorStateBehaviour::Register(const std::string& typeName, Factory factory)
{
    BehaviourTypes()[typeName] = std::move(factory);
}

// An unknown name gives an empty Factory, which Read tests for and reports.
AnimatorStateBehaviour::Factory AnimatorStateBehaviour::Find(const std::string& typeName)
{
    auto it = BehaviourTypes().find(typeName);
    return it == BehaviourTypes().end() ? Factory{} : it->second;
}

} // namespace platform::engine
