#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fsm/FsmVariables.h"

namespace platform::fsm {

// A parsed and validated graph, shared by every machine built from it.
struct FsmGraph {
    struct Value {
        enum class Source { Unset, Literal, Variable, Global };
        Source source = Source::Unset;
        nlohmann::json literal;
        std::string name; // variable or global name
    };
    struct Action {
        std::string type;
        std::vector<std::pair<std::string, Value>> params;
    };
    struct State {
        std::string name;
        std::vector<Action> actions;
        std::vector<std::pair<std::string, std::string>> transitions; // event -> state
    };
    struct VariableDecl {
        std::string name;
        VarKind kind = VarKind::Float;
        nlohmann::json value;
    };

    std::string name; // the path under the graph folder, or a test's label
    std::string startState;
    std::vector<VariableDecl> variables;
    std::vector<VariableDecl> globals;
    std::vector<State> states;
};

} // namespace platform::fsm
