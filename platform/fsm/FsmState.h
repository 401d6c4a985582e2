/*
 * Holds a state's data for a machine: it owns the actions, keeps plain pointers to the transition
 * targets, and lets only FsmRuntime and StateMachine change either list.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fsm/FsmAction.h"

namespace platform::fsm {

// A state of a machine: its actions in order and its transitions by event name.
class FsmState {
public:
    explicit FsmState(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<FsmAction>>& Actions() const { return actions_; }
    const std::vector<std::pair<std::string, FsmState*>>& Transitions() const { return transitions_; }
    // Scans in order, so among duplicate event names the first wins. On null, StateMachine stays
    // in the state.
    FsmState* Target(std::string_view eventName) const {
        for (const auto& [event, target] : transitions_)
            if (event == eventName) return target;
        return nullptr;
    }

private:
    friend class FsmRuntime;
    friend class StateMachine;
    std::string name_;
    std::vector<std::unique_ptr<FsmAction>> actions_;
    std::vector<std::pair<std::string, FsmState*>> transitions_;
};

} // namespace platform::fsm
