/*
 * Turns JSON text into running state machines and records what their actions do. FsmFixture::Make
 * parses and builds the graph; its Probe actions then write each hook they run to one process-wide
 * journal, which a test compares with the order it expects. The journal and the injection counts
 * are function-local statics, so they outlive a single test. Constructing an FsmFixture empties
 * both and registers Probe under the type name the JSON uses.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"

namespace fsmtest {

// The quiet, seeded application every state-machine test runs on.
inline std::unique_ptr<platform::engine::Application> QuietApp() {
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.seed = 1;
    return std::make_unique<platform::engine::Application>(options);
}

// A fresh temporary folder named after the running test.
inline std::filesystem::path TestFolder(const std::string& prefix) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    return folder;
}

// Injections per probe tag.
inline std::map<std::string, int>& Injections() {
    static std::map<std::string, int> injections;
    return injections;
}

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An action that notes its hooks as "<tag>.<hook>" and can finish, raise an event or throw.
class Probe : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam tag{this, "tag"};
    platform::fsm::BoolParam finishOnEnter{this, "finishOnEnter", platform::fsm::kOptional, false};
    platform::fsm::EventParam eventOnEnter{this, "eventOnEnter", platform::fsm::kOptional};
    platform::fsm::BoolParam finishOnUpdate{this, "finishOnUpdate", platform::fsm::kOptional, false};
    platform::fsm::EventParam eventOnExit{this, "eventOnExit", platform::fsm::kOptional};
    platform::fsm::StringParam throwIn{this, "throwIn", platform::fsm::kOptional};

    // Set first in OnEnter, so it points at the latest probe entered even when that hook then
    // throws. It owns nothing, and the fixture does not clear it between tests.
    static inline Probe* last = nullptr;

    void OnReset() override { Note("reset"); }
    void Inject(platform::di::Container&) override { ++Injections()[tag.Get()]; }
    void OnEnter() override {
        last = this;
        Note("enter");
        if (eventOnEnter.IsSet()) SendEvent(eventOnEnter.Get());
        if (finishOnEnter.Get()) Finish();
    }
    void OnUpdate() override {
        Note("update");
        if (finishOnUpdate.Get()) Finish();
    }
    void OnExit() override {
        Note("exit");
        if (eventOnExit.IsSet()) SendEvent(eventOnExit.Get());
    }

private:
    void Note(const char* hook) {
        // The entry goes in before the throw, so a failing hook still shows in the journal. The
        // exception also leaves the calling hook: with throwIn "enter", OnEnter neither sends its
        // event nor finishes.
        Journal().push_back(tag.Get() + "." + hook);
        if (throwIn.IsSet() && throwIn.Get() == hook) throw std::runtime_error("probe failure");
    }
};

struct FsmFixture {
    // Declared before runtime, so it is constructed first and destroyed last.
    platform::engine::LogCapture log;
    platform::fsm::FsmRuntime runtime;

    FsmFixture() {
        Journal().clear();
        Injections().clear();
        runtime.Actions().Register<Probe>("Probe");
    }
    std::unique_ptr<platform::fsm::StateMachine> Make(const std::string& json, const std::string& name = "test") {
        // Malformed JSON throws out of parse, while a null graph from ParseGraph becomes a null
        // machine, so tests assert on the result before starting it.
        auto graph = runtime.ParseGraph(nlohmann::json::parse(json), name);
        return graph ? runtime.Build(graph, nullptr) : nullptr;
    }
};

} // namespace fsmtest
