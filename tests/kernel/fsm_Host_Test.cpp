/*
 * Tests hosts that wrap state machines and form a tree along their game objects. Graph files are
 * written to a temporary folder, loaded by name through a component, and driven by a frame hook
 * that ticks one chosen host. Ticks and events given to a parent pass down to the enabled child,
 * and return to the parent's own machine when no child is enabled. Probe actions record their
 * updates and injections in journals shared by the tests, which show which machine did the work.
 * Initialize comes before Enable, and enabling a host is what lets its ticks through.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/fsm/Fsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/fsm_Support.h"

using kernel::Fsm;
using platform::engine::GameObject;
using platform::engine::LogLevel;
using platform::fsm::FsmRuntime;
using platform::fsm::StateMachineComponent;

namespace {

// Hosts over a temporary graph folder; each frame the test's tick hook ticks `ticked`.
class FsmHost : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::filesystem::path folder;
    // Read anew on each frame, so a test may set it after the hook is installed. While it is null,
    // frames pass without ticking a host.
    Fsm* ticked = nullptr;

    void SetUp() override {
        app = fsmtest::QuietApp();
        folder = fsmtest::TestFolder("fsm_host_");
        std::filesystem::create_directories(folder / "demo");
        // The shipped graph is copied so that one graph folder can serve both it and the files the
        // tests write, without touching the content folder.
        std::filesystem::copy_file(std::filesystem::path(FIRE_CONTENT_DIR) / "fsm/demo/door.json", folder / "demo/door.json",
                                   std::filesystem::copy_options::overwrite_existing);
        FsmRuntime::Current().SetGraphFolder(folder.string());
        // Graph files refer to the action by this string, so it is registered before a host loads
        // one.
        FsmRuntime::Current().Actions().Register<fsmtest::Probe>("Probe");
        // The journals outlive a single test, and entries left by an earlier one would distort the
        // counts.
        fsmtest::Journal().clear();
        fsmtest::Injections().clear();
        // The hook captures the fixture, so the application has to go first; TearDown resets it
        // while the fixture is still whole.
        app->AddHook(platform::engine::FramePhase::Update, [this] {
            if (ticked) ticked->Tick(app->GetTime().deltaTime());
        });
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    // A graph with one probe state "S" (tag = name) and "GO" -> "T", and an int variable "Level".
    void ProbeGraph(const std::string& name) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a host reads it. State "T" has no actions, so a machine that has taken
        // "GO" adds no more updates to the journal.
        std::ofstream(folder / (name + ".json")) << R"({"startState": "S",
          "variables": [{"name": "Level", "type": "int", "value": 0}],
          "states": [{"name": "S", "actions": [{"type": "Probe", "params": {"tag": ")" + name +
                                                         R"("}}], "transitions": {"GO": "T"}}, {"name": "T"}]})";
    }
    // The state machine component is added before the host. An empty graph name leaves it out
    // altogether.
    Fsm* Host(const std::string& name, const std::string& graph, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        if (!graph.empty()) {
            auto* c = go->AddComponent<StateMachineComponent>();
            c->SetGraph(graph);
        }
        return go->AddComponent<Fsm>();
    }
    int Updates(const std::string& tag) const {
        int n = 0;
        // The comparison binds tighter than the addition, so each matching entry adds 1.
        for (const auto& e : fsmtest::Journal()) n += e == tag + ".update";
        return n;
    }
};

} // namespace

TEST_F(FsmHost, DoorDemoByEventsAndTicks) {
    Fsm* door = Host("Door", "demo/door");
    door->Initialize();
    EXPECT_FALSE(door->IsEnabled());
    door->Enable();
    ticked = door;
    EXPECT_EQ(door->Machine()->ActiveStateName(), "Closed");
    door->SendEvent("OPEN");
    // Four frames of 0.25 make one second, enough for the door to finish opening. The "CLOSE"
    // further down takes effect without a frame in between.
    app->RunFrames(4, 0.25f);
    EXPECT_EQ(door->Machine()->ActiveStateName(), "Open");
    EXPECT_TRUE(door->GetBool("IsOpen"));
    door->SendEvent("CLOSE");
    EXPECT_EQ(door->Machine()->ActiveStateName(), "Closed");
    // The variable steers the next opening: with "auto" the door goes to "Holding" instead of
    // "Open" and closes by itself within the 2 seconds of the eight frames below.
    door->SetString("Mode", "auto");
    door->SendEvent("OPEN");
    app->RunFrames(4, 0.25f);
    EXPECT_EQ(door->Machine()->ActiveStateName(), "Holding");
    app->RunFrames(8, 0.25f);
    EXPECT_EQ(door->Machine()->ActiveStateName(), "Closed");
    door->SendEvent("OPEN");
    // At time scale 0 the frames still run but carry a delta of 0, so the opening makes no
    // progress however many pass.
    app->GetTime().SetTimeScale(0.0f);
    app->RunFrames(8, 0.25f);
    EXPECT_EQ(door->Machine()->ActiveStateName(), "Opening");
    // Reading an unknown variable gives an empty string and an error that names both host and
    // variable; it does not throw.
    EXPECT_EQ(door->GetString("Nope"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fsm Door has no variable named Nope"));
}

TEST_F(FsmHost, WithoutChildrenTicksOwnMachineOnlyWhenEnabled) {
    ProbeGraph("solo");
    Fsm* solo = Host("Solo", "solo");
    solo->Initialize();
    ticked = solo;
    // Initialised but not enabled, so these ticks must leave no update behind.
    app->RunFrames(2, 0.25f);
    EXPECT_EQ(Updates("solo"), 0);
    solo->Enable();
    app->RunFrames(2, 0.25f);
    EXPECT_EQ(Updates("solo"), 2);
    // "Main" is the answer when the host's own machine is in charge; with an enabled child, the
    // child's name is returned.
    EXPECT_EQ(solo->FsmEnabled(), "Main");
}

TEST_F(FsmHost, DeepestFirstEnabledChildOwnsTicksAndEvents) {
    for (const char* g : {"top", "a", "b", "a1"}) ProbeGraph(g);
    Fsm* top = Host("Top", "top");
    Fsm* a = Host("A", "a", top->gameObject());
    Fsm* b = Host("B", "b", top->gameObject());
    Fsm* a1 = Host("A1", "a1", a->gameObject());
    // Only the root is initialised; the parent links checked next show that the call works its way
    // down the tree.
    top->Initialize();
    EXPECT_EQ(a1->Parent(), a);
    EXPECT_EQ(a->Parent(), top);
    for (Fsm* h : {top, a, b, a1}) h->Enable();
    EXPECT_EQ(top->FsmEnabled(), "A") << "one level down only";
    ticked = top;
    app->RunFrames(3, 0.25f);
    // Three frames make three updates, all on the deepest host. Sibling "B" is enabled as well but
    // gets none, because "A" comes first.
    EXPECT_EQ(Updates("a1"), 3);
    EXPECT_EQ(Updates("a") + Updates("b") + Updates("top"), 0);
    top->SendEvent("GO");
    EXPECT_EQ(a1->Machine()->ActiveStateName(), "T");
    EXPECT_EQ(b->Machine()->ActiveStateName(), "S");
    // Once the whole branch and the sibling are off, no enabled child is left to take the event,
    // so the second "GO" moves the root's own machine.
    a1->Disable();
    a->Disable();
    b->Disable();
    top->SendEvent("GO");
    EXPECT_EQ(top->Machine()->ActiveStateName(), "T") << "control is back with the parent";
}

TEST_F(FsmHost, EventToDisabledHostWithoutEnabledChildStillReachesItsComponent) {
    ProbeGraph("own");
    Fsm* host = Host("Own", "own");
    host->Initialize();
    host->Machine()->Start(); // running behind a disabled component, so delivery shows
    ticked = host;
    app->RunFrames(1, 0.25f);
    EXPECT_EQ(Updates("own"), 0) << "Tick checks the switch";
    // SendEvent does not look at the switch as Tick does: the disabled host ignored the frame
    // above but still passes the event on.
    host->SendEvent("GO");
    EXPECT_EQ(host->Machine()->ActiveStateName(), "T");
}

TEST_F(FsmHost, SetGlobalReachesEveryDescendantAndNamesTheOneLacking) {
    ProbeGraph("with");
    std::ofstream(folder / "without.json") << R"({"startState": "S", "states": [{"name": "S"}]})";
    Fsm* top = Host("Top", "with");
    Fsm* child = Host("Child", "with", top->gameObject());
    // Placed two levels below the root, so the error shows that the call goes beyond direct
    // children.
    Host("Lacking", "without", child->gameObject());
    top->Initialize();
    // Drops whatever loading has logged, so the count below covers the global write alone.
    log.Clear();
    top->SetGlobalInt("Level", 4);
    EXPECT_EQ(top->GetInt("Level"), 4);
    EXPECT_EQ(child->GetInt("Level"), 4);
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Fsm Lacking has no variable named Level");
}

TEST_F(FsmHost, InjectionReachesActionsOnceThroughEachHostAbove) {
    for (const char* g : {"top", "mid", "low"}) ProbeGraph(g);
    Fsm* top = Host("Top", "top");
    Fsm* mid = Host("Mid", "mid", top->gameObject());
    Fsm* low = Host("Low", "low", mid->gameObject());
    auto container = platform::di::Container::Create();
    for (Fsm* h : {top, mid, low}) h->Inject(*container);
    top->Initialize();
    // "mid" has one host above it and "low" has two, and their counts follow that number. "top"
    // has none above and still receives one injection.
    EXPECT_EQ(fsmtest::Injections()["top"], 1);
    EXPECT_EQ(fsmtest::Injections()["mid"], 1);
    EXPECT_EQ(fsmtest::Injections()["low"], 2);
    for (Fsm* h : {top, mid, low}) EXPECT_FALSE(h->IsEnabled());
    top->Enable();
    mid->Enable();
    low->Enable();
    // Disposing the root switches off the hosts below it too.
    top->Dispose();
    for (Fsm* h : {top, mid, low}) EXPECT_FALSE(h->IsEnabled());
}

TEST_F(FsmHost, MissingMachineTicksNothing) {
    // The start state does not exist among the states, so no machine comes of this graph and
    // Machine() returns null.
    std::ofstream(folder / "bad.json") << R"({"startState": "Nowhere", "states": [{"name": "S"}]})";
    Fsm* host = Host("Broken", "bad");
    host->Initialize();
    host->Enable();
    ticked = host;
    app->RunFrames(2, 0.25f);
    EXPECT_EQ(host->Machine(), nullptr);
    EXPECT_FALSE(host->GetBool("Anything"));
    // Nothing is asserted afterwards: the point is that an event to a host without a machine
    // returns normally.
    host->SendEvent("GO");
}

// Hosts expect their leaf machines to be waiting; a leaf in any other action is still updated
// through it, and a throwing update is reported on every tick without stopping later ones.
TEST_F(FsmHost, LeafInAnotherActionIsUpdatedAndItsThrowsReported) {
    std::ofstream(folder / "thrower.json") << R"({"startState": "S", "states": [{"name": "S",
        "actions": [{"type": "Probe", "params": {"tag": "leaf", "throwIn": "update"}}]}]})";
    ProbeGraph("top");
    Fsm* top = Host("Top", "top");
    Fsm* leaf = Host("Leaf", "thrower", top->gameObject());
    top->Initialize();
    top->Enable();
    leaf->Enable();
    ticked = top;
    app->RunFrames(3, 0.25f);
    // Three updates stand beside three errors: the throw in one frame does not keep the next from
    // reaching the leaf, and the parent's machine does not step in for it.
    EXPECT_EQ(Updates("leaf"), 3);
    EXPECT_EQ(Updates("top"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnUpdate of action Probe in state \"S\" threw: probe failure"));
    // The failing action neither stops the machine nor moves it out of its state.
    EXPECT_EQ(leaf->Machine()->ActiveStateName(), "S");
}
