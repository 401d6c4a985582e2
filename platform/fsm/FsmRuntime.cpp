/*
 * Reads state machine graphs from JSON, checks them and builds running machines from them.
 * LoadGraph finds the file for a path, parses it and caches the result; ParseGraph checks the
 * structure first and then makes the actions once against throwaway variable tables. Build starts
 * from such a graph and repeats the binding with the machine's own variables, the globals shared
 * by the runtime's machines and a real owner, so scene paths are resolved there. A graph that
 * fails a check is logged and yields null. The remaining methods supply frame deltas from a custom
 * source, the application's clock or zero.
 */
#include "platform/fsm/FsmRuntime.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/fsm/BuiltInActions.h"
#include "platform/fsm/FsmLayoutEpoch.h"
#include "platform/fsm/FsmParam.h"

namespace platform::fsm {

using platform::engine::Log;

namespace {

// Where a graph error sits, for the one line that reports it.
struct Where {
    std::string graph;
    std::string state;
    // Zero-based position in the state's action list; -1 means the error is not inside an action,
    // and Text then leaves out both the index and the type.
    int action = -1;
    std::string type;
    std::string param;

    // Empty fields are skipped, so one method serves errors at any depth. With graph "door", state
    // "Open", action 2 of type "Wait" and parameter "time" it gives: State machine graph "door":
    // state "Open", action 2 (Wait), parameter "time": followed by the problem.
    std::string Text(const std::string& problem) const {
        std::string s = fmt::format("State machine graph \"{}\"", graph);
        if (!state.empty()) s += fmt::format(": state \"{}\"", state);
        if (action >= 0) s += fmt::format(", action {} ({})", action, type);
        if (!param.empty()) s += fmt::format(", parameter \"{}\"", param);
        return s + ": " + problem;
    }
};

// A starting capacity, not a limit: longer text still fits, at the price of an allocation when it
// is stored.
constexpr std::size_t kTextVariableRoom = 31;

// Adds one declared variable to the table, or leaves the table untouched and answers false with
// the reason when the value does not fit the kind. Parsing calls it without an owner to check the
// value; Build calls it with one, so object paths resolve.
bool ReadDecl(const FsmGraph::VariableDecl& d, const ParamContext& c, VariableTable& table, std::string& error) {
    // The argument only carries the C++ type for the kind; the stored value starts from T{} and
    // not from the sample.
    auto add = [&](auto sample) {
        using T = decltype(sample);
        T v{};
        // A null value, which is also what a declaration without "value" holds, skips the read and
        // keeps the default of the type.
        if (!d.value.is_null() && !detail::ReadValue(d.value, c, v, error)) return false;
        // Text variables mostly hold the ids their actions store (a point's, a fire's), and each
        // machine would grow its own the first time a longer one came: given room for an
        // ordinary id when built, storing one allocates nothing in play.
        if constexpr (std::is_same_v<T, std::string>) v.reserve(kTextVariableRoom);
        table.Add<T>(d.name, std::move(v));
        return true;
    };
    switch (d.kind) {
    case VarKind::Float: return add(float{});
    case VarKind::Int: return add(int{});
    case VarKind::String: return add(std::string{});
    case VarKind::Bool: return add(bool{});
    case VarKind::Object: return add(ObjectRef{});
    case VarKind::Vector3: return add(glm::vec3{});
    case VarKind::Quaternion: return add(glm::quat{1, 0, 0, 0});
    }
    return false;
}

// Each entry is tried out in a scratch table before it is accepted, so later code can read the
// declarations again without expecting a bad value. Variables and globals go to separate lists, so
// the duplicate check does not compare one list with the other.
bool ParseDecls(const nlohmann::json& doc, const char* key, std::vector<FsmGraph::VariableDecl>& out,
                const Where& where, std::string& error) {
    if (!doc.contains(key)) return true;
    const auto& list = doc[key];
    if (!list.is_array()) {
        error = where.Text(fmt::format("\"{}\" must be an array", key));
        return false;
    }
    for (const auto& v : list) {
        // The order of the tests matters: on a const JSON object, operator[] must not be used with
        // a key that is absent, so contains has to come first.
        if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty()) {
            error = where.Text(fmt::format("each entry of \"{}\" needs a \"name\"", key));
            return false;
        }
        FsmGraph::VariableDecl d;
        d.name = v["name"].get<std::string>();
        std::optional<VarKind> kind;
        if (v.contains("type") && v["type"].is_string()) kind = ParseVarKind(v["type"].get<std::string>());
        if (!kind) {
            error = where.Text(fmt::format("variable \"{}\" has no valid \"type\"", d.name));
            return false;
        }
        d.kind = *kind;
        d.value = v.contains("value") ? v["value"] : nlohmann::json();
        // Names are compared without their kind, so "hp" as a float and "hp" as an int in the same
        // list count as a duplicate.
        for (const auto& other : out)
            if (other.name == d.name) {
                error = where.Text(fmt::format("variable \"{}\" is declared twice", d.name));
                return false;
            }
        VariableTable scratch;
        std::string problem;
        if (!ReadDecl(d, ParamContext{}, scratch, problem)) {
            error = where.Text(fmt::format("variable \"{}\": {}", d.name, problem));
            return false;
        }
        out.push_back(std::move(d));
    }
    return true;
}

// Tells a reference from a literal by shape. {"var": "hp"} refers to a variable and {"global":
// "score"} to a global, but the object must have exactly that one key with a string value: {"var":
// "hp", "x": 1} or {"var": 5} is kept whole as a literal, and the parameter then decides whether
// it can read it. Null gives a default value, which stands for a parameter left unset.
FsmGraph::Value ParseValue(const nlohmann::json& v) {
    FsmGraph::Value value;
    if (v.is_null()) return value;
    if (v.is_object() && v.size() == 1 && v.contains("var") && v["var"].is_string()) {
        value.source = FsmGraph::Value::Source::Variable;
        value.name = v["var"].get<std::string>();
    } else if (v.is_object() && v.size() == 1 && v.contains("global") && v["global"].is_string()) {
        value.source = FsmGraph::Value::Source::Global;
        value.name = v["global"].get<std::string>();
    } else {
        value.source = FsmGraph::Value::Source::Literal;
        value.literal = v;
    }
    return value;
}

// Gives an action its parameters from the graph, in the order the action declares them.
bool ApplyParams(FsmAction& action, const FsmGraph::Action& def, VariableTable& variables, VariableTable& globals,
                 const ParamContext& context, Where& where, std::string& error) {
    // Unknown names are looked for before anything is read, so a misspelled required parameter is
    // reported under the name written in the graph and not as a missing one.
    for (const auto& entry : def.params) {
        if (!action.FindParam(entry.first)) {
            where.param = entry.first;
            error = where.Text("the action has no such parameter");
            return false;
        }
    }
    // Walks the action's own list and not the graph's, because an AnyParam that follows another
    // takes its kind from that earlier parameter, which must already have its value.
    for (ParamBase* p : action.Params()) {
        where.param = p->Name();
        const FsmGraph::Value* value = nullptr;
        for (const auto& entry : def.params)
            if (entry.first == p->Name()) value = &entry.second;
        // An optional parameter that is skipped here keeps the fallback given in its constructor,
        // and IsSet stays false.
        if (!value || value->source == FsmGraph::Value::Source::Unset) {
            if (!p->IsOptional()) {
                error = where.Text(p->IsOutput() ? "the output must be bound to a variable" : "the parameter is missing");
                return false;
            }
            continue;
        }
        std::string problem;
        if (value->source == FsmGraph::Value::Source::Literal) {
            if (p->IsOutput()) {
                error = where.Text("an output must be bound to a variable, not given a literal");
                return false;
            }
            if (!p->ReadLiteral(value->literal, context, problem)) {
                error = where.Text(problem);
                return false;
            }
            // A path that finds nothing does not fail the action. The text is cleared after
            // logging, otherwise the next literal would report the same path again. During graph
            // parsing the context has no missingObject, so this step is passed over.
            if (context.missingObject && !context.missingObject->empty()) {
                Log::Error(where.Text(fmt::format("no scene object at path \"{}\" from {}; it reads empty",
                                                  *context.missingObject,
                                                  context.owner ? context.owner->name() : std::string("(no owner)"))));
                context.missingObject->clear();
            }
            continue;
        }
        // The two tables are not searched in turn: a name declared only among the globals but
        // referred to with "var" is reported as an undeclared variable.
        const bool global = value->source == FsmGraph::Value::Source::Global;
        VariableTable& table = global ? globals : variables;
        bool bound = false;
        bool found = false;
        // Tries the name under the kind values 0 to 6 and lets the parameter accept or refuse. If
        // "hp" is an int and the parameter is a FloatParam, one lookup succeeds and BindTo refuses
        // it, so found is true, bound stays false and the mismatch is reported instead of "not
        // declared". The first refusal is the one kept for the message.
        for (int k = 0; k < 7 && !bound; ++k) {
            VarRef ref = table.Find(value->name, static_cast<VarKind>(k));
            if (!ref) continue;
            std::string attempt;
            // The parameter keeps a raw pointer to the variable, so the table it came from must
            // outlive the action.
            if (p->BindTo(ref, attempt)) bound = true;
            else if (!found) problem = attempt;
            found = true;
        }
        if (!found) {
            error = where.Text(fmt::format("{} \"{}\" is not declared", global ? "global" : "variable", value->name));
            return false;
        }
        if (!bound) {
            error = where.Text(fmt::format("{} \"{}\": {}", global ? "global" : "variable", value->name, problem));
            return false;
        }
    }
    where.param.clear();
    return true;
}

} // namespace

// The built-in types are registered up front because ParseGraph and Build both create actions by
// type name and refuse a graph whose type is not registered.
FsmRuntime::FsmRuntime() { RegisterBuiltInActions(actions_); }

FsmRuntime::~FsmRuntime() { FsmLayoutEpoch::Advance(); }

// With an application running, the runtime is one of its services and is created on first use.
// Without one, a static instance is returned that lives until the program ends; it is separate
// from the application's runtime and shares neither globals nor cached graphs with it.
FsmRuntime& FsmRuntime::Current() {
    using platform::engine::Application;
    Application* app = Application::TryCurrent();
    if (!app) {
        static FsmRuntime fallback;
        return fallback;
    }
    if (auto* existing = app->GetService<FsmRuntime>()) return *existing;
    auto runtime = std::make_shared<FsmRuntime>();
    // The pointer is taken before the shared pointer is moved into the application, which then
    // owns the runtime; the returned reference is good for as long as it is held there.
    FsmRuntime* raw = runtime.get();
    raw->clock_.time = &app->GetTime();
    FsmLayoutEpoch::Advance();
    app->SetService<FsmRuntime>(std::move(runtime));
    return *raw;
}

// A folder set explicitly wins, then the "fsm" folder under the application's content root, then
// the one under the content directory fixed at build time.
std::string FsmRuntime::GraphFolder() const {
    if (!graphFolder_.empty()) return graphFolder_;
    if (auto* app = platform::engine::Application::TryCurrent())
        return (std::filesystem::path(app->Options().contentRoot) / "fsm").string();
    return (std::filesystem::path(FIRE_CONTENT_DIR) / "fsm").string();
}

// The custom function comes first, then the clock's time object, then the current application;
// with none of them the delta is 0, so time stands still.
float FsmRuntime::ScaledDelta() const {
    if (scaledDelta_) return scaledDelta_();
    if (clock_.time) return clock_.time->deltaTime();
    if (auto* app = platform::engine::Application::TryCurrent()) return app->GetTime().deltaTime();
    return 0.0f;
}

// Looks at its own function alone. If just the scaled source was set, this one still answers from
// the clock or the application.
float FsmRuntime::UnscaledDelta() const {
    if (unscaledDelta_) return unscaledDelta_();
    if (clock_.time) return clock_.time->unscaledDeltaTime();
    if (auto* app = platform::engine::Application::TryCurrent()) return app->GetTime().unscaledDeltaTime();
    return 0.0f;
}

// Fetches both deltas in one call. One custom function is enough to go through the two getters,
// since each falls back by itself for the function that is not set. Otherwise the current
// application is asked directly, without using the time pointer held in the clock.
void FsmRuntime::DeltasFromSource(float& scaled, float& unscaled) const {
    if (scaledDelta_ || unscaledDelta_) {
        scaled = ScaledDelta();
        unscaled = UnscaledDelta();
        return;
    }
    if (auto* app = platform::engine::Application::TryCurrent()) {
        const auto& time = app->GetTime();
        scaled = time.deltaTime();
        unscaled = time.unscaledDeltaTime();
        return;
    }
    scaled = unscaled = 0.0f;
}

void FsmRuntime::SetDeltaSource(std::function<float()> scaled, std::function<float()> unscaled) {
    scaledDelta_ = std::move(scaled);
    unscaledDelta_ = std::move(unscaled);
    // True as soon as one of the two functions is set; passing two empty functions turns the
    // custom source off again.
    clock_.custom = scaledDelta_ || unscaledDelta_;
    FsmLayoutEpoch::Advance();
}

// Accepts relative paths of plain segments joined by '/', such as "doors/main". Backslashes and
// colons are refused too, because on Windows they can act as separators or name a drive. The check
// works on the text alone and does not touch the disk.
bool FsmRuntime::IsSafeGraphPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= gives a trailing slash one more round. For "ui/" the first segment is "ui" and start
    // becomes 3, equal to the size, so an empty segment is read and refused. For "ui/door" start
    // ends at 8, past the size of 7, and the loop stops.
    while (start <= path.size()) {
        // Without a further slash find gives npos, the largest value, so min picks the end of the
        // path.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// The path is relative to the graph folder and has no extension: "doors/main" reads
// doors/main.json. A null result has already been logged.
std::shared_ptr<const FsmGraph> FsmRuntime::LoadGraph(std::string_view path) {
    const std::string key(path);
    if (!IsSafeGraphPath(path)) {
        Log::Error(fmt::format("State machine graph \"{}\" is not a path inside the graph folder; no machine.", key));
        return nullptr;
    }
    // A cached graph is returned without opening the file, so edits on disk go unnoticed while its
    // entry exists.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const std::filesystem::path file = std::filesystem::path(GraphFolder()) / (key + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("State machine graph \"{}\" not found at {}; no machine.", key, file.string()));
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(buffer.str());
    } catch (const std::exception& e) {
        Log::Error(fmt::format("State machine graph \"{}\": not valid JSON ({}); no machine.", key, e.what()));
        return nullptr;
    }
    auto graph = ParseGraph(doc, key);
    // Failures are not cached; the next request reads the file again and logs again.
    if (graph) cache_.emplace(key, graph);
    return graph;
}

std::shared_ptr<const FsmGraph> FsmRuntime::ParseGraph(const nlohmann::json& doc, std::string name) {
    auto graph = std::make_shared<FsmGraph>();
    graph->name = std::move(name);
    // Updated as the parse goes deeper and reset on the way out, so an error names the place
    // reached and not a state or action that was already finished.
    Where where{graph->name, {}, -1, {}, {}};
    std::string error;
    // Lets each check log its message and leave in a single return statement.
    auto fail = [&](const std::string& text) -> std::shared_ptr<const FsmGraph> {
        Log::Error(text + "; no machine.");
        return nullptr;
    };
    if (!doc.is_object()) return fail(where.Text("the graph must be a JSON object"));
    if (!doc.contains("startState") || !doc["startState"].is_string())
        return fail(where.Text("\"startState\" must name a state"));
    graph->startState = doc["startState"].get<std::string>();
    if (!ParseDecls(doc, "variables", graph->variables, where, error)) return fail(error);
    if (!ParseDecls(doc, "globals", graph->globals, where, error)) return fail(error);
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        return fail(where.Text("\"states\" must be a non-empty array"));

    for (const auto& s : doc["states"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
            return fail(where.Text("each state needs a \"name\""));
        FsmGraph::State state;
        state.name = s["name"].get<std::string>();
        where.state = state.name;
        for (const auto& other : graph->states)
            if (other.name == state.name) return fail(where.Text("the state is declared twice"));
        if (s.contains("actions")) {
            if (!s["actions"].is_array()) return fail(where.Text("\"actions\" must be an array"));
            int index = 0;
            for (const auto& a : s["actions"]) {
                where.action = index++;
                where.type.clear();
                if (!a.is_object() || !a.contains("type") || !a["type"].is_string())
                    return fail(where.Text("the action needs a \"type\""));
                FsmGraph::Action action;
                action.type = a["type"].get<std::string>();
                where.type = action.type;
                if (a.contains("params")) {
                    if (!a["params"].is_object()) return fail(where.Text("\"params\" must be an object"));
                    // JSON objects are iterated in key order and not in the order written. That
                    // does no harm, as ApplyParams looks parameters up by name.
                    for (auto it = a["params"].begin(); it != a["params"].end(); ++it)
                        action.params.emplace_back(it.key(), ParseValue(it.value()));
                }
                state.actions.push_back(std::move(action));
            }
            where.action = -1;
            where.type.clear();
        }
        if (s.contains("transitions")) {
            if (!s["transitions"].is_object()) return fail(where.Text("\"transitions\" must be an object"));
            for (auto it = s["transitions"].begin(); it != s["transitions"].end(); ++it) {
                if (!it.value().is_string())
                    return fail(where.Text(fmt::format("transition \"{}\" must name a state", it.key())));
                state.transitions.emplace_back(it.key(), it.value().get<std::string>());
            }
        }
        graph->states.push_back(std::move(state));
    }
    where.state.clear();

    // Used after all states are read, so a transition may lead to a state that stands later in the
    // array.
    auto hasState = [&](const std::string& n) {
        for (const auto& s : graph->states)
            if (s.name == n) return true;
        return false;
    };
    if (!hasState(graph->startState))
        return fail(where.Text(fmt::format("the start state \"{}\" does not exist", graph->startState)));
    for (const auto& s : graph->states) {
        where.state = s.name;
        for (const auto& [event, target] : s.transitions)
            if (!hasState(target))
                return fail(where.Text(fmt::format("transition \"{}\" leads to the unknown state \"{}\"", event, target)));
    }

    // Every action is made once here, so a graph that names unknown types or parameters, or
    // binds them wrongly, fails before any machine is built.
    VariableTable variables, globals;
    // The results are not tested because ParseDecls has already read the same declarations under
    // the same empty context. Both tables are local, so parsing a graph does not add to the
    // runtime's globals; a clash with a global that already exists shows up in Build.
    for (const auto& d : graph->variables) ReadDecl(d, ParamContext{}, variables, error);
    for (const auto& d : graph->globals) ReadDecl(d, ParamContext{}, globals, error);
    for (const auto& s : graph->states) {
        where.state = s.name;
        for (size_t i = 0; i < s.actions.size(); ++i) {
            where.action = static_cast<int>(i);
            where.type = s.actions[i].type;
            where.param.clear();
            // A trial action that is dropped at the end of the round, before the tables its
            // parameters may point into.
            auto action = actions_.Create(s.actions[i].type);
            if (!action) return fail(where.Text("the action type is not registered"));
            if (!ApplyParams(*action, s.actions[i], variables, globals, ParamContext{}, where, error)) return fail(error);
        }
    }
    return graph;
}

std::unique_ptr<StateMachine> FsmRuntime::Build(std::string_view path, platform::engine::GameObject* owner) {
    auto graph = LoadGraph(path);
    if (!graph) return nullptr;
    return Build(graph, owner);
}

// The order is fixed by what depends on what: variables and globals exist before actions bind to
// them, and all states exist before transitions look them up. Leaving early destroys the
// unfinished machine. Parameters bound to globals point into this runtime, so a machine must not
// outlive it.
std::unique_ptr<StateMachine> FsmRuntime::Build(const std::shared_ptr<const FsmGraph>& graph,
                                                platform::engine::GameObject* owner) {
    if (!graph) return nullptr;
    auto machine = std::make_unique<StateMachine>(*this, graph->name, owner);
    Where where{graph->name, {}, -1, {}, {}};
    std::string error;
    std::string missing;
    ParamContext context{owner, &missing};
    // Clears the text after logging, so each lost path is reported once, next to the declaration
    // that named it.
    auto reportMissing = [&] {
        if (missing.empty()) return;
        Log::Error(where.Text(fmt::format("no scene object at path \"{}\" from {}; it reads empty", missing,
                                          owner ? owner->name() : std::string("(no owner)"))));
        missing.clear();
    };

    for (const auto& d : graph->variables) {
        where.param = d.name;
        ReadDecl(d, context, machine->variables_, error);
        reportMissing();
    }
    where.param.clear();
    for (const auto& d : graph->globals) {
        auto existing = globals_.KindOfName(d.name);
        // If "score" already exists as an int and this graph declares it as a float, the lookup
        // under float finds nothing and the build is refused, since machines share one variable
        // for the name.
        if (existing && !globals_.Find(d.name, d.kind)) {
            Log::Error(where.Text(fmt::format("global \"{}\" is declared as {} but exists as {}; no machine.", d.name,
                                              VarKindName(d.kind), VarKindName(*existing))));
            return nullptr;
        }
        // A global is given its declared value by the first graph that brings it in. Later builds
        // leave the current value alone, even if they declare another one.
        if (!existing) ReadDecl(d, context, globals_, error);
        reportMissing();
    }

    // States are made in graph order, so index si fits both lists below. Each is held by a
    // unique_ptr, so the pointers kept by actions and transitions stay valid when the vector
    // grows.
    for (const auto& s : graph->states) machine->states_.push_back(std::make_unique<FsmState>(s.name));
    for (size_t si = 0; si < graph->states.size(); ++si) {
        const auto& s = graph->states[si];
        FsmState& state = *machine->states_[si];
        where.state = s.name;
        for (size_t i = 0; i < s.actions.size(); ++i) {
            where.action = static_cast<int>(i);
            where.type = s.actions[i].type;
            auto action = actions_.Create(s.actions[i].type);
            if (!action) {
                Log::Error(where.Text("the action type is not registered; no machine."));
                return nullptr;
            }
            action->typeName_ = s.actions[i].type;
            // Plain back pointers; the machine owns the state and the state owns the action, so
            // both outlive it.
            action->machine_ = machine.get();
            action->state_ = &state;
            if (!ApplyParams(*action, s.actions[i], machine->variables_, globals_, context, where, error)) {
                Log::Error(error + "; no machine.");
                return nullptr;
            }
            reportMissing();
            where.param.clear();
            state.actions_.push_back(std::move(action));
        }
        // ParseGraph has checked that the target names exist, so a graph that came from it is
        // found here. The state is stored as resolved, which saves looking up its name when the
        // event arrives.
        for (const auto& [event, target] : s.transitions) state.transitions_.emplace_back(event, machine->FindState(target));
    }
    machine->start_ = machine->FindState(graph->startState);
    // Comes last because the list of states has to be complete by then.
    machine->ReserveQueueForStates();
    return machine;
}

} // namespace platform::fsm
