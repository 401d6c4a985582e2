/*
 * Runs state machines as components on game objects inside a live application, where frames, time
 * scale, enabling and the object tree all play a part. Each test writes its graph as a JSON file
 * into a temporary folder, or uses the shipped door graph, and hands its path to SetGraph, which
 * starts the machine at once on an enabled component. Tests then send events or step the
 * application and look at the active state, the variables, the probe journal and the captured log.
 * The graph file must exist before SetGraph is called.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fsm_Support.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachineComponent.h"

using namespace platform::fsm;
using platform::engine::GameObject;
using platform::engine::LogLevel;
using fsmtest::Journal;

namespace {

class FsmComponent : public ::testing::Test {
protected:
    // First member, so it captures from before the application is built until after it is gone.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::filesystem::path folder;

    void SetUp() override {
        app = fsmtest::QuietApp();
        // The test's own name is part of the folder name, so graphs written by one test are not
        // found by another.
        folder = std::filesystem::temp_directory_path() /
                 ("fsm_component_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Graph paths are looked up below this folder, which is why a file written as "two.json"
        // is loaded as "two".
        FsmRuntime::Current().SetGraphFolder(folder.string());
        FsmRuntime::Current().Actions().Register<fsmtest::Probe>("Probe");
        Journal().clear();
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / (name + ".json")) << text;
    }
    // With an empty graph name the component stays without a graph, so the test can call SetGraph
    // itself and check what it returns. A null parent puts the object at the root.
    StateMachineComponent* Carrier(const char* name, const std::string& graph, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        auto* c = go->AddComponent<StateMachineComponent>();
        if (!graph.empty()) c->SetGraph(graph);
        return c;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : Journal()) n += e == entry;
        return n;
    }
};

// B has no transitions, so a second GO leaves the machine in B.
const char* kTwoStates = R"({
  "startState": "A",
  "variables": [{"name": "X", "type": "int", "value": 1}],
  "states": [
    {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a"}}], "transitions": {"GO": "B"}},
    {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}]}
  ]
})";

} // namespace

TEST_F(FsmComponent, EnableStartsAtOnceDisableExitsReEnableStartsOverKeepingVariables) {
    Write("two", kTwoStates);
    auto* c = Carrier("Door", "two");
    ASSERT_NE(c->Machine(), nullptr);
    EXPECT_EQ(c->Machine()->ActiveStateName(), "A") << "entered inside the call";
    c->SendEvent("GO");
    c->Machine()->FindInt("X")->value = 5;
    // Drops the entries of the first run, so that the next check sees what disabling alone causes.
    Journal().clear();
    c->SetEnabled(false);
    EXPECT_EQ(Journal(), std::vector<std::string>{"b.exit"});
    EXPECT_FALSE(c->Machine()->IsRunning());
    // Sent while disabled, this event must be lost rather than kept: had it waited for the
    // restart, the machine would stand in B below instead of A.
    c->SendEvent("GO");
    c->SetEnabled(true);
    EXPECT_EQ(c->Machine()->ActiveStateName(), "A");
    // X is declared as 1 and was set to 5; reading 5 shows that a restart does not put the
    // declared values back.
    EXPECT_EQ(c->Machine()->FindInt("X")->value, 5);
}

TEST_F(FsmComponent, NonManualUpdatedOncePerFrameManualOnlyByUpdate) {
    Write("two", kTwoStates);
    auto* c = Carrier("Door", "two");
    for (int i = 0; i < 3; ++i) app->Step(0.25f);
    EXPECT_EQ(Count("a.update"), 3);
    c->SetManualUpdate(true);
    for (int i = 0; i < 3; ++i) app->Step(0.25f);
    // Still 3 after six frames, because the last three ran in manual mode. The direct Update()
    // below then brings it to 4.
    EXPECT_EQ(Count("a.update"), 3);
    c->Machine()->Update();
    EXPECT_EQ(Count("a.update"), 4);
}

// Paths start at the object that carries the component: "." is Root itself, "Child/Cube" goes down
// two levels and "../Sibling" goes up to Holder first. A path that leads nowhere logs an error and
// leaves its variable empty, but the machine is still built.
TEST_F(FsmComponent, SceneObjectPathsResolveFromTheOwner) {
    Write("paths", R"({
      "startState": "S",
      "variables": [
        {"name": "Self", "type": "object", "value": "."},
        {"name": "Cube", "type": "object", "value": "Child/Cube"},
        {"name": "Sib", "type": "object", "value": "../Sibling"},
        {"name": "Gone", "type": "object", "value": "Child/Nothing"}
      ],
      "states": [{"name": "S"}]})");
    auto* holder = GameObject::Create("Holder");
    auto* root = GameObject::Create("Root", &holder->GetTransform());
    auto* sibling = GameObject::Create("Sibling", &holder->GetTransform());
    auto* child = GameObject::Create("Child", &root->GetTransform());
    auto* cube = GameObject::Create("Cube", &child->GetTransform());
    auto* c = root->AddComponent<StateMachineComponent>();
    c->SetGraph("paths");
    auto* m = c->Machine();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->FindGameObject("Self")->value.get(), root);
    EXPECT_EQ(m->FindGameObject("Cube")->value.get(), cube);
    EXPECT_EQ(m->FindGameObject("Sib")->value.get(), sibling);
    EXPECT_EQ(m->FindGameObject("Gone")->value.get(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Child/Nothing"));
    platform::engine::Destroy(cube);
    // The check comes after a full frame, so the destruction requested above has been carried out
    // by then.
    app->Step(0.1f);
    EXPECT_EQ(m->FindGameObject("Cube")->value.get(), nullptr) << "reads empty once the object is gone";
}

// The literal "Child" is a path too, resolved from Root when the action runs on entry. Target is
// declared null, so finding the child there proves the write.
TEST_F(FsmComponent, SetVariableWritesASceneObject) {
    Write("pick", R"({"startState": "S", "variables": [{"name": "Target", "type": "object", "value": null}],
      "states": [{"name": "S", "actions": [{"type": "SetVariable", "params": {"variable": {"var": "Target"}, "value": "Child"}}]}]})");
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", &root->GetTransform());
    auto* c = root->AddComponent<StateMachineComponent>();
    c->SetGraph("pick");
    ASSERT_NE(c->Machine(), nullptr);
    EXPECT_EQ(c->Machine()->FindGameObject("Target")->value.get(), child);
}

TEST_F(FsmComponent, SendEventReachesTheTargetsMachine) {
    Write("two", kTwoStates);
    Write("sender", R"({"startState": "S", "states": [{"name": "S", "actions": [
        {"type": "SendEvent", "params": {"eventName": "GO", "target": "Cube"}}]}]})");
    auto* root = GameObject::Create("Root");
    auto* receiver = Carrier("Cube", "two", root);
    auto* sender = root->AddComponent<StateMachineComponent>();
    // Has to come last: the sender fires GO while entering its start state, inside this call, and
    // the receiver must already stand in A to react.
    sender->SetGraph("sender");
    EXPECT_EQ(receiver->Machine()->ActiveStateName(), "B");
}

TEST_F(FsmComponent, BrokenGraphGivesNoMachine) {
    Write("broken", "{ not json");
    auto* c = Carrier("Door", "");
    EXPECT_FALSE(c->SetGraph("broken"));
    EXPECT_EQ(c->Machine(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"broken\": not valid JSON"));
    // A component without a machine must get through a frame and an event; arriving at the end of
    // the test is the check.
    app->Step(0.25f);
    c->SendEvent("OPEN");
}

TEST_F(FsmComponent, DoorStandsAtTimeScaleZero) {
    // Replaces the temporary folder set in SetUp, since the door graph is part of the real
    // content.
    FsmRuntime::Current().SetGraphFolder((std::filesystem::path(FIRE_CONTENT_DIR) / "fsm").string());
    auto* c = Carrier("Door", "demo/door");
    ASSERT_NE(c->Machine(), nullptr);
    c->SendEvent("OPEN");
    app->GetTime().SetTimeScale(0.0f);
    // Eight steps of 0.25 make 2 seconds of real time but none of scaled time, so the door must
    // still be opening. With the scale back at 1, four steps give the 1 second it needs.
    for (int i = 0; i < 8; ++i) app->Step(0.25f);
    EXPECT_EQ(c->Machine()->ActiveStateName(), "Opening");
    app->GetTime().SetTimeScale(1.0f);
    for (int i = 0; i < 4; ++i) app->Step(0.25f);
    EXPECT_EQ(c->Machine()->ActiveStateName(), "Open");
}

namespace {

// Notes the frame phase in which the application's quit callbacks reach it; kept outside the component,
// which the quit destroys.
std::vector<platform::engine::FramePhase> quitPhases;
class QuitWitness : public platform::engine::Component {
public:
    void OnApplicationQuit() override { quitPhases.push_back(platform::engine::Application::Current().currentPhase()); }
};

} // namespace

TEST_F(FsmComponent, ApplicationQuitQuitsOnceAtTheEndOfTheFrame) {
    Write("quit", R"({"startState": "Idle", "states": [
        {"name": "Idle", "transitions": {"YES": "Quit"}},
        {"name": "Quit", "actions": [{"type": "ApplicationQuit"}], "transitions": {"FINISHED": "Done"}},
        {"name": "Done", "transitions": {"YES": "Quit"}}]})");
    // The list is a global and keeps its contents between tests and repeated runs, so it is
    // emptied first.
    quitPhases.clear();
    GameObject::Create("Witness")->AddComponent<QuitWitness>();
    auto* c = Carrier("Flow", "quit");
    c->SendEvent("YES");
    EXPECT_EQ(c->Machine()->ActiveStateName(), "Done") << "the action finishes at once";
    EXPECT_FALSE(app->IsQuitting()) << "nothing quits inside the machine's step";
    // Asked twice before the frame ends: still one quit.
    c->SendEvent("YES");
    // Both requests are still pending here. The frame must answer them with a single quit, so the
    // witness holds exactly one entry, and that entry names the end of the frame.
    app->Step(0.25f);
    EXPECT_TRUE(app->HasQuit());
    EXPECT_EQ(quitPhases, std::vector<platform::engine::FramePhase>{platform::engine::FramePhase::EndOfFrame});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
