/*
 * Keeps action factories in a flat list in registration order and finds them by a linear search on
 * the exact type name. Register refuses empty names, empty factories and duplicates, so a name has
 * at most one entry and the first match is the only one.
 */
#include "platform/fsm/ActionRegistry.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform::fsm {

bool ActionRegistry::Register(std::string typeName, Factory factory) {
    if (typeName.empty() || !factory) {
        platform::engine::Log::Error("State machine action registration needs a type name and a factory.");
        return false;
    }
    if (Contains(typeName)) {
        platform::engine::Log::Error(
            fmt::format("State machine action type \"{}\" is already registered; the first registration stays.", typeName));
        return false;
    }
    // typeName is moved only here, after the checks and messages above have finished reading it.
    entries_.emplace_back(std::move(typeName), std::move(factory));
    return true;
}

std::unique_ptr<FsmAction> ActionRegistry::Create(std::string_view typeName) const {
    // The factory runs on every call, so each caller gets its own new action.
    for (const auto& [name, factory] : entries_)
        if (name == typeName) return factory();
    return nullptr;
}

bool ActionRegistry::Contains(std::string_view typeName) const {
    for (const auto& entry : entries_)
        if (entry.first == typeName) return true;
    return false;
}

std::vector<std::string> ActionRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

} // namespace platform::fsm
