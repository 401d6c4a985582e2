/*
 * Builds a three-level chain of state machine hosts, ticks only the top one from a frame hook, and
 * checks which machine in the chain receives the time. The shared test body runs two frames,
 * applies one change from the case table, runs two more, then compares the leaf's state and wait,
 * the middle host's wait and the number of probe updates. Set-up writes small JSON graphs to a
 * temporary folder and points the FSM runtime at them before any machine is given a graph. The
 * runtime and the probe journal are reached through global accessors, so each test sets them up
 * again.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kernel/fsm/Fsm.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/BuiltInActions.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/fsm_Support.h"

using kernel::Fsm;
using platform::engine::GameObject;
using platform::fsm::FsmRuntime;
using platform::fsm::StateMachineComponent;
using platform::fsm::WaitAction;

namespace {

// A chain top > mid > leaf of hosts, each waiting on `T` seconds (`realTime` from `R`), that
// has been ticked for two 0.25 s frames before a case changes something; two more frames follow.
struct Chain {
    // Borrowed pointers: the fixture owns the application, and the hosts are components of game
    // objects. A case that destroys the leaf or its object leaves this copy of the pointer behind,
    // so it must not be followed afterwards.
    platform::engine::Application* app = nullptr;
    Fsm* top = nullptr;
    Fsm* mid = nullptr;
    Fsm* leaf = nullptr;
};

// One row of the table: a change to make in mid-run and what must hold two frames later.
struct SteadyCase {
    const char* name;
    std::function<void(Chain&)> change;
    // An empty string expects a machine with no active state, while "(none)" expects the host to
    // have no machine at all.
    const char* leafState; // nullptr: not looked at (the leaf is gone)
    float leafElapsed;     // when the leaf waits in "W"
    // -1 expects the middle host not to be in a wait, as when its component or the top is
    // disabled.
    float midElapsed;
    int probeUpdates;      // of the probe in "P" or in the other graph
};

// GoogleTest finds this by argument-dependent lookup and prints the case name when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

// Reads the wait time from the first action of the active state. The result is -1 if there is no
// machine, no active state, no action (as in "Done") or a first action that is not a wait (as in
// "P"), so 0 still means a wait that has not advanced.
float Elapsed(Fsm* host) {
    auto* machine = host->Machine();
    if (!machine || !machine->ActiveState() || machine->ActiveState()->Actions().empty()) return -1.0f;
    auto* wait = dynamic_cast<WaitAction*>(machine->ActiveState()->Actions().front().get());
    return wait ? wait->Elapsed() : -1.0f;
}

class FsmSteadyTick : public ::testing::TestWithParam<SteadyCase> {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::filesystem::path folder;
    Chain chain;

    void SetUp() override {
        app = fsmtest::QuietApp();
        folder = fsmtest::TestFolder("fsm_steady_");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a graph is loaded. `T` and `R` are variables so that a case can alter a wait already
        // running. Ten seconds outlasts every case, the longest being seven frames or 1.75 s, so a
        // wait ends only if a case makes it end.
        std::ofstream(folder / "wait.json") << R"({"startState": "W",
          "variables": [{"name": "T", "type": "float", "value": 10.0}, {"name": "R", "type": "bool", "value": false}],
          "states": [
            {"name": "W", "actions": [{"type": "Wait", "params": {"time": {"var": "T"}, "realTime": {"var": "R"}}}],
             "transitions": {"FINISHED": "Done", "GO": "P"}},
            {"name": "P", "actions": [{"type": "Probe", "params": {"tag": "probe"}}]},
            {"name": "Done"}]})";
        std::ofstream(folder / "other.json")
            << R"({"startState": "S", "states": [{"name": "S", "actions": [{"type": "Probe", "params": {"tag": "probe"}}]}]})";
        // "I" has no actions, so the machine is active but has nothing to step until "GO" or a
        // direct switch takes it to "W".
        std::ofstream(folder / "idle.json") << R"({"startState": "I", "states": [
            {"name": "I", "transitions": {"GO": "W"}},
            {"name": "W", "actions": [{"type": "Wait", "params": {"time": 10.0}}]}]})";
        // "W" has no transitions here, so a finished wait has nowhere to go.
        std::ofstream(folder / "hold.json")
            << R"({"startState": "W", "states": [{"name": "W", "actions": [{"type": "Wait", "params": {"time": 10.0}}]}]})";
        FsmRuntime::Current().SetGraphFolder(folder.string());
        FsmRuntime::Current().Actions().Register<fsmtest::Probe>("Probe");
        // The journal outlives a single test, and the probe count at the end assumes that it
        // starts empty.
        fsmtest::Journal().clear();
        chain.app = app.get();
        platform::engine::Transform* parent = nullptr;
        // Going through the addresses of the three fields fills the chain from top to leaf, and
        // each new object becomes the parent of the next.
        for (Fsm** host : {&chain.top, &chain.mid, &chain.leaf}) {
            auto* go = GameObject::Create("Host", parent);
            go->AddComponent<StateMachineComponent>()->SetGraph("wait");
            *host = go->AddComponent<Fsm>();
            parent = &go->GetTransform();
        }
        // Only the top is ticked; mid and leaf get their time through it. The argument is 0, yet
        // waits grow by 0.25 per frame, so they take their step from the runtime's clock and not
        // from this call. The hook captures the fixture, which is valid because the application
        // goes first in TearDown.
        app->AddHook(platform::engine::FramePhase::Update, [this] { chain.top->Tick(0.0f); });
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
};

} // namespace

// The first ticks find the path to the waiting leaf and step its wait in line from then on;
// whatever changes the path, the leaf's state or its clock in between is followed at the next tick.
TEST_P(FsmSteadyTick, HostFollowsEveryChangeBetweenTicks) {
    const auto& c = GetParam();
    // Only the top is initialised by hand, and the hosts are then enabled from parent to child.
    chain.top->Initialize();
    for (Fsm* host : {chain.top, chain.mid, chain.leaf}) host->Enable();
    app->RunFrames(2, 0.25f);
    // Stops here if the starting point is wrong, since every expected number builds on 2 x 0.25 =
    // 0.5, which a float holds exactly.
    ASSERT_FLOAT_EQ(Elapsed(chain.leaf), 0.5f);
    c.change(chain);
    app->RunFrames(2, 0.25f);
    if (c.leafState) {
        // The machine is looked up again after the change, because replacing the graph or
        // destroying the component can leave the host with another machine or none.
        EXPECT_EQ(chain.leaf->Machine() ? chain.leaf->Machine()->ActiveStateName() : std::string("(none)"), c.leafState);
        if (std::string(c.leafState) == "W") {
            EXPECT_NEAR(Elapsed(chain.leaf), c.leafElapsed, 1e-5f);
        }
    }
    // Mid reads 0 while the leaf takes the ticks, 0.5 when both later frames fall to mid, and 0.25
    // when only one does, as after a destroy. This line runs for every case, so no case may
    // destroy mid.
    EXPECT_NEAR(Elapsed(chain.mid), c.midElapsed, 1e-5f);
    int probeUpdates = 0;
    for (const auto& e : fsmtest::Journal()) probeUpdates += e == "probe.update";
    EXPECT_EQ(probeUpdates, c.probeUpdates);
}

// The leaf enters each change with 0.5 s, so 1.0 means its wait went on and 0.5 means it stood
// still or began again. A stopped leaf machine still keeps time from mid (0), whereas a disabled
// leaf passes it on (0.5). "WaitShortened" sets `T` to 0.6, which the next frame passes at 0.75.
// "DeltaSourceSet" gives 0.5 + 2 x 0.1 = 0.7. Case names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, FsmSteadyTick,
    ::testing::Values(
        SteadyCase{"Unchanged", [](Chain&) {}, "W", 1.0f, 0.0f, 0},
        SteadyCase{"LeafDisabled", [](Chain& c) { c.leaf->Disable(); }, "", 0.0f, 0.5f, 0},
        // The chain's own flags, set on the machine components rather than through the hosts.
        SteadyCase{"LeafComponentDisabled", [](Chain& c) { c.leaf->MachineComponent()->SetEnabled(false); }, "",
                   0.0f, 0.5f, 0},
        SteadyCase{"MidComponentDisabled", [](Chain& c) { c.mid->MachineComponent()->SetEnabled(false); }, "W",
                   1.0f, -1.0f, 0},
        // Flags outside the chain leave its path alone: the leaf keeps waiting as if nothing happened.
        SteadyCase{"UnrelatedFlagsToggled",
                   [](Chain&) {
                       auto* other = GameObject::Create("Other");
                       auto* machine = other->AddComponent<StateMachineComponent>();
                       machine->SetGraph("hold");
                       auto* host = other->AddComponent<Fsm>();
                       host->Initialize();
                       for (int i = 0; i < 3; ++i) {
                           // The two flags always get opposite values: machine off and host on,
                           // then the reverse, then the first pair again.
                           machine->SetEnabled(i % 2 == 1);
                           host->SetEnabled(i % 2 == 0);
                       }
                   },
                   "W", 1.0f, 0.0f, 0},
        SteadyCase{"UnrelatedObjectsDeactivated",
                   [](Chain&) {
                       for (int i = 0; i < 5; ++i) {
                           auto* g = GameObject::Create("Element");
                           g->AddComponent<StateMachineComponent>()->SetEnabled(false);
                           g->SetActive(false);
                       }
                   },
                   "W", 1.0f, 0.0f, 0},
        SteadyCase{"LeafRestarted", [](Chain& c) { c.leaf->Disable(); c.leaf->Enable(); }, "W", 0.5f, 0.0f, 0},
        SteadyCase{"TopDisabled", [](Chain& c) { c.top->Disable(); }, "", 0.0f, -1.0f, 0},
        SteadyCase{"LeafObjectDestroyed", [](Chain& c) { platform::engine::Destroy(c.leaf->gameObject()); }, nullptr,
                   0.0f, 0.25f, 0},
        SteadyCase{"LeafHostDestroyed", [](Chain& c) { platform::engine::Destroy(c.leaf); }, nullptr, 0.0f, 0.25f, 0},
        SteadyCase{"LeafMachineComponentDestroyed",
                   [](Chain& c) { platform::engine::Destroy(c.leaf->MachineComponent()); }, "(none)", 0.0f, 0.25f, 0},
        SteadyCase{"LeafGraphReplaced", [](Chain& c) { c.leaf->MachineComponent()->SetGraph("other"); }, "S", 0.0f,
                   0.0f, 2},
        SteadyCase{"LeafMovedByEvent", [](Chain& c) { c.top->SendEvent("GO"); }, "P", 0.0f, 0.0f, 2},
        // Ticked while it waits for an event with nothing to step, then moved into a wait by one.
        SteadyCase{"IdleLeafMovedIntoWait",
                   [](Chain& c) {
                       c.leaf->MachineComponent()->SetGraph("idle");
                       // These extra frames let the chain settle on a leaf with nothing to step;
                       // mid must gain no time from them.
                       c.app->RunFrames(3, 0.25f);
                       // Sent to the top but taken by the leaf. The new wait starts at 0 and gets
                       // the two remaining frames, hence 0.5.
                       c.top->SendEvent("GO");
                   },
                   "W", 0.5f, 0.0f, 0},
        // The same from outside any host, and the idle machine replaced under the host that last
        // saw it idle.
        SteadyCase{"IdleLeafSwitchedIntoWait",
                   [](Chain& c) {
                       c.leaf->MachineComponent()->SetGraph("idle");
                       c.app->RunFrames(3, 0.25f);
                       c.leaf->Machine()->SwitchState("W");
                   },
                   "W", 0.5f, 0.0f, 0},
        SteadyCase{"IdleLeafGraphReplaced",
                   [](Chain& c) {
                       c.leaf->MachineComponent()->SetGraph("idle");
                       c.app->RunFrames(3, 0.25f);
                       c.leaf->MachineComponent()->SetGraph("hold");
                   },
                   "W", 0.5f, 0.0f, 0},
        SteadyCase{"IdleLeafRestarted",
                   [](Chain& c) {
                       c.leaf->MachineComponent()->SetGraph("idle");
                       c.app->RunFrames(3, 0.25f);
                       // Stopping first means that the switch has to start a machine with no
                       // active state.
                       c.leaf->Machine()->Stop();
                       c.leaf->Machine()->SwitchState("W");
                   },
                   "W", 0.5f, 0.0f, 0},
        SteadyCase{"LeafSwitched", [](Chain& c) { c.leaf->Machine()->SwitchState("P"); }, "P", 0.0f, 0.0f, 2},
        SteadyCase{"LeafMachineStopped", [](Chain& c) { c.leaf->Machine()->Stop(); }, "", 0.0f, 0.0f, 0},
        SteadyCase{"WaitShortened", [](Chain& c) { c.leaf->SetFloat("T", 0.6f); }, "Done", 0.0f, 0.0f, 0},
        SteadyCase{"WaitFinishedFromOutside",
                   [](Chain& c) { c.leaf->Machine()->ActiveState()->Actions().front()->Finish(); }, "Done", 0.0f, 0.0f,
                   0},
        SteadyCase{"WaitFinishedWithoutTransition",
                   [](Chain& c) {
                       c.leaf->MachineComponent()->SetGraph("hold");
                       // The finished wait stays the active action of "W" and must not be stepped
                       // again, so its time remains 0.
                       c.leaf->Machine()->ActiveState()->Actions().front()->Finish();
                   },
                   "W", 0.0f, 0.0f, 0},
        SteadyCase{"TimeScaleZero", [](Chain& c) { c.app->GetTime().SetTimeScale(0.0f); }, "W", 0.5f, 0.0f, 0},
        SteadyCase{"RealTimeAtTimeScaleZero",
                   [](Chain& c) {
                       c.app->GetTime().SetTimeScale(0.0f);
                       // With the scale at 0 only a real-time wait advances, so the leaf still
                       // goes from 0.5 to 1.0 although the flag changed during the wait.
                       c.leaf->SetBool("R", true);
                   },
                   "W", 1.0f, 0.0f, 0},
        SteadyCase{"DeltaSourceSet",
                   [](Chain&) { FsmRuntime::Current().SetDeltaSource([] { return 0.1f; }, [] { return 0.1f; }); }, "W",
                   0.7f, 0.0f, 0}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });
