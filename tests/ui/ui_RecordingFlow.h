/*
 * Serves UI tests as a flow without states: SendEvent appends each name to a list the test can
 * read, and the other methods do nothing or return a fixed value. It shows which events were sent,
 * not what they would lead to.
 */
#pragma once

#include "kernel/fsm/IFsm.h"

#include <string>
#include <vector>

namespace gameuitest {

// A flow that only keeps the events it was sent.
struct RecordingFlow : kernel::IFsm {
    // Kept in the order sent, repeats included. Nothing here empties it, so a test clears it
    // before checking a single step.
    std::vector<std::string> events;
    std::string Name() const override { return "RecordingFlow"; }
    std::string FsmEnabled() const override { return {}; }
    kernel::IFsm* Parent() const override { return nullptr; }
    // Stays true even after Disable, which does nothing.
    bool IsEnabled() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Enable() override {}
    void Disable() override {}
    void SetReferences(void*) override {}
    void SendEvent(const std::string& eventName) override { events.push_back(eventName); }
    void SetGlobalFloat(const std::string&, float) override {}
    void SetGlobalInt(const std::string&, int) override {}
    void SetGlobalString(const std::string&, const std::string&) override {}
    void SetGlobalBool(const std::string&, bool) override {}
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
    void SetBool(const std::string&, bool) override {}
    void SetVector3(const std::string&, const glm::vec3&) override {}
    void SetQuaternion(const std::string&, const glm::quat&) override {}
    void SetGameObject(const std::string&, platform::engine::GameObject*) override {}
    // The getters ignore the setters: after SetInt with 5, GetInt still returns 0.
    float GetFloat(const std::string&) override { return 0; }
    int GetInt(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    bool GetBool(const std::string&) override { return false; }
};

} // namespace gameuitest
