/*
 * Drives state machines directly, without an application or frames: a graph is given as JSON text,
 * built through the fixture, started, then moved by SendEvent and Update with explicit time steps.
 * The checks cover the order of action hooks, queued events, the built-in actions, errors for
 * malformed graphs, graph path rules and memory reserved at build. Probe actions write to a shared
 * journal, which shows the order of hooks, while the captured log shows errors. Most graphs give
 * different outcomes different target states, so the name of the active state tells which path was
 * taken.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fsm_Support.h"
#include "platform/fsm/BuiltInActions.h"

using namespace platform::fsm;
using fsmtest::Journal;

namespace {

struct FsmMachine : ::testing::Test, fsmtest::FsmFixture {};

// Two states: A (probe a) and B (probe b); "GO" moves A -> B, "BACK" B -> A.
const char* kMachineTwoStates = R"({
  "startState": "A",
  "states": [
    {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a"}}], "transitions": {"GO": "B"}},
    {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}], "transitions": {"BACK": "A"}}
  ]
})";

} // namespace

// The expected journal shows that the actions of both states are reset before the first entry, and
// that A is left before B is entered. The ignored NOPE leaves no trace in it, not even an exit and
// re-entry of A.
TEST_F(FsmMachine, EventsMoveUnknownOnesAreIgnored) {
    auto m = Make(kMachineTwoStates);
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "A");
    m->SendEvent("NOPE");
    EXPECT_EQ(m->ActiveStateName(), "A");
    m->SendEvent("GO");
    EXPECT_EQ(m->ActiveStateName(), "B");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.reset", "b.reset", "a.enter", "a.exit", "b.enter"}));
}

TEST_F(FsmMachine, FinishedTakenWhenAllActionsFinishAndAtOnceWithoutActions) {
    auto m = Make(R"({
      "startState": "S",
      "states": [
        {"name": "S", "actions": [
            {"type": "Probe", "params": {"tag": "a", "finishOnEnter": true}},
            {"type": "Probe", "params": {"tag": "b", "finishOnUpdate": true}}],
         "transitions": {"FINISHED": "Empty"}},
        {"name": "Empty", "transitions": {"FINISHED": "End"}},
        {"name": "End"}
      ]})");
    ASSERT_TRUE(m);
    m->Start();
    // a has finished but b has not, so the state must still be active.
    EXPECT_EQ(m->ActiveStateName(), "S");
    // This one update carries the machine two states on: b finishes, FINISHED leads to Empty, and
    // Empty has no actions, so it finishes on entry and leads to End. End has no transition for
    // FINISHED and stays.
    m->Update(0.1f, 0.1f);
    EXPECT_EQ(m->ActiveStateName(), "End");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.reset", "b.reset", "a.enter", "b.enter", "b.update", "a.exit", "b.exit"}))
        << "a finished on entry and is not updated";
}

// The probe raises YES and finishes in the same hook, and both have a transition. The event has to
// win, so an action can pick its exit and finish without FINISHED overriding it.
TEST_F(FsmMachine, EventRaisedAndFinishedInEnterLeavesByTheEvent) {
    auto m = Make(R"({
      "startState": "S",
      "states": [
        {"name": "S", "actions": [{"type": "Probe", "params": {"tag": "s", "eventOnEnter": "YES", "finishOnEnter": true}}],
         "transitions": {"YES": "Yes", "FINISHED": "Finished"}},
        {"name": "Yes"}, {"name": "Finished"}
      ]})");
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "Yes");
}

TEST_F(FsmMachine, FinishAfterExitIsIgnoredAndLateEventsReachTheCurrentState) {
    auto m = Make(R"({
      "startState": "A",
      "states": [
        {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a"}}], "transitions": {"GO": "B", "LATE": "A"}},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}], "transitions": {"FINISHED": "A", "LATE": "C"}},
        {"name": "C"}
      ]})");
    ASSERT_TRUE(m);
    m->Start();
    // Read before GO is sent, while A is the active state, so that the pointer stands for A's
    // probe and not for B's.
    fsmtest::Probe* a = fsmtest::Probe::last;
    m->SendEvent("GO");
    // B does have a FINISHED transition, to A, so a finish wrongly credited to the current state
    // would show as a move back to A.
    a->Finish(); // its state was left: nothing
    EXPECT_EQ(m->ActiveStateName(), "B");
    // Both states know LATE: A would go to A and B goes to C. Ending in C shows that the event is
    // judged by the state active now, not by the one its sender belongs to.
    a->SendEvent("LATE"); // the current state (B) decides
    EXPECT_EQ(m->ActiveStateName(), "C");
}

TEST_F(FsmMachine, EventsAndStopsRaisedInHooksWaitForTheStepInOrder) {
    auto m = Make(R"({
      "startState": "A",
      "states": [
        {"name": "A", "actions": [
            {"type": "Probe", "params": {"tag": "a1", "eventOnEnter": "ONE"}},
            {"type": "Probe", "params": {"tag": "a2", "eventOnEnter": "TWO"}}],
         "transitions": {"ONE": "B", "TWO": "C"}},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}], "transitions": {"TWO": "C"}},
        {"name": "C", "actions": [{"type": "Probe", "params": {"tag": "c", "eventOnExit": "ONE"}}]}
      ]})");
    ASSERT_TRUE(m);
    m->Start();
    // a1 and a2 both entered before ONE is handled; TWO is then handled in B.
    EXPECT_EQ(m->ActiveStateName(), "C");
    // Removes the entries of the run so far, leaving c.exit as the one line that Stop may add.
    Journal().clear();
    m->Stop(); // c's exit raises ONE, which the stopped machine ignores
    EXPECT_FALSE(m->IsRunning());
    EXPECT_EQ(Journal(), std::vector<std::string>{"c.exit"});
    // An event must not bring a stopped machine back to life; that takes Start or SwitchState.
    m->SendEvent("TWO");
    EXPECT_FALSE(m->IsRunning());
}

// Neither state has actions, so each finishes as it is entered and the two would pass control back
// and forth forever inside Start. The guard breaks the loop, logs an error and leaves the machine
// running. Which of the two states it rests in is not fixed here, just that there is one.
TEST_F(FsmMachine, StatesFinishingIntoEachOtherHitTheGuard) {
    auto m = Make(R"({
      "startState": "A",
      "states": [
        {"name": "A", "transitions": {"FINISHED": "B"}},
        {"name": "B", "transitions": {"FINISHED": "A"}}
      ]})");
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "more than 1000 transitions"));
    EXPECT_TRUE(m->IsRunning());
    EXPECT_FALSE(m->ActiveStateName().empty());
}

TEST_F(FsmMachine, StartStopSwitchAndListing) {
    auto m = Make(kMachineTwoStates);
    ASSERT_TRUE(m);
    // States and actions are listed in the order of the graph text, so the indexes below follow
    // the JSON.
    ASSERT_EQ(m->States().size(), 2u);
    EXPECT_EQ(m->States()[0]->Name(), "A");
    EXPECT_EQ(m->States()[1]->Name(), "B");
    ASSERT_EQ(m->States()[0]->Actions().size(), 1u);
    // The cast checks the C++ class that was made, while TypeName below checks the name it was
    // registered under.
    EXPECT_NE(dynamic_cast<fsmtest::Probe*>(m->States()[0]->Actions()[0].get()), nullptr);
    EXPECT_EQ(m->States()[0]->Actions()[0]->TypeName(), "Probe");

    EXPECT_TRUE(m->SwitchState("B")); // a stopped machine starts there
    EXPECT_EQ(m->ActiveStateName(), "B");
    // A failed switch returns false, logs the name that was asked for and leaves the current state
    // alone.
    EXPECT_FALSE(m->SwitchState("Nowhere"));
    EXPECT_EQ(m->ActiveStateName(), "B");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Nowhere"));
    m->Stop();
    EXPECT_EQ(m->ActiveStateName(), "");
    // Start goes to the declared start state A, not to B, where the machine stood when it was
    // stopped.
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "A");
}

// The exception is caught inside the machine, so Start returns normally. The message names the
// hook, the action and the state, and A still counts as entered, because GO leads on to B.
TEST_F(FsmMachine, ThrowingHookIsLoggedAndTheMachineGoesOn) {
    auto m = Make(R"({
      "startState": "A",
      "states": [
        {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a", "throwIn": "enter"}}], "transitions": {"GO": "B"}},
        {"name": "B"}
      ]})");
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "OnEnter of action Probe in state \"A\" threw"));
    m->SendEvent("GO");
    EXPECT_EQ(m->ActiveStateName(), "B");
}

// One Wait setup with the two time steps passed to each update. params is pasted into the graph as
// raw JSON, and a finishedAfterUpdates of 0 means that the state was left during Start.
struct WaitCase {
    const char* name;
    const char* params;
    float dt;
    float unscaledDt;
    int finishedAfterUpdates; // -1: never within 8
};

class FsmWait : public FsmMachine, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(FsmWait, FinishesAfterItsTimeOfUpdates) {
    const auto& c = GetParam();
    auto m = Make(std::string(R"({"startState": "W", "states": [
        {"name": "W", "actions": [{"type": "Wait", "params": )") + c.params + R"(}], "transitions": {"FINISHED": "Done"}},
        {"name": "Done"}]})");
    ASSERT_TRUE(m);
    m->Start();
    // Checked before the first update, as a wait of 0 already ends on entry.
    int finished = m->ActiveStateName() == "Done" ? 0 : -1;
    // Stops at the first update that reaches Done, so finished holds that update's number, or
    // stays -1 after eight.
    for (int i = 1; i <= 8 && finished < 0; ++i) {
        m->Update(c.dt, c.unscaledDt);
        if (m->ActiveStateName() == "Done") finished = i;
    }
    EXPECT_EQ(finished, c.finishedAfterUpdates);
}

// A wait of 0.5 with steps of 0.25 ends on the second update. In the last two cases the scaled
// step is 0 and the unscaled one 0.25: the plain wait does not end within eight updates, while the
// one with realTime counts the unscaled step and again ends on the second.
INSTANTIATE_TEST_SUITE_P(
    Times, FsmWait,
    ::testing::Values(WaitCase{"Zero", R"({"time": 0})", 0.25f, 0.25f, 0},
                      WaitCase{"Half", R"({"time": 0.5})", 0.25f, 0.25f, 2},
                      WaitCase{"TimeScaleZero", R"({"time": 0.5})", 0.0f, 0.25f, -1},
                      WaitCase{"RealTime", R"({"time": 0.5, "realTime": true})", 0.0f, 0.25f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// W has no FINISHED transition, so RING is the one way to Rang. A single step of 0.25 covers the
// whole wait.
TEST_F(FsmMachine, WaitSendsItsFinishEvent) {
    auto m = Make(R"({"startState": "W", "states": [
        {"name": "W", "actions": [{"type": "Wait", "params": {"time": 0.25, "finishEvent": "RING"}}], "transitions": {"RING": "Rang"}},
        {"name": "Rang"}]})");
    ASSERT_TRUE(m);
    m->Start();
    m->Update(0.25f, 0.25f);
    EXPECT_EQ(m->ActiveStateName(), "Rang");
}

// a and b are pasted as raw JSON, so text values carry their own quotes. extra follows straight
// after b and must therefore begin with a comma.
struct CompareCase {
    const char* name;
    const char* a;
    const char* b;
    const char* extra;
    const char* expected;
};

class FsmCompare : public FsmMachine, public ::testing::WithParamInterface<CompareCase> {};

// Every one of the four events has its own target state, so the active state after Start names the
// event that was sent. Compare runs on entry and needs no update.
TEST_P(FsmCompare, SendsTheMatchingEvent) {
    const auto& c = GetParam();
    auto m = Make(std::string(R"({"startState": "C", "states": [
        {"name": "C", "actions": [{"type": "Compare", "params": {"a": )") + c.a + R"(, "b": )" + c.b + c.extra +
                  R"(}}], "transitions": {"EQ": "Equal", "LT": "Less", "GT": "Greater", "NE": "NotEqual"}},
        {"name": "Equal"}, {"name": "Less"}, {"name": "Greater"}, {"name": "NotEqual"}]})");
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FsmCompare,
    ::testing::Values(
        CompareCase{"IntEqual", "3", "3", R"(, "equalEvent": "EQ", "lessEvent": "LT")", "Equal"},
        CompareCase{"IntLess", "2", "3", R"(, "equalEvent": "EQ", "lessEvent": "LT", "notEqualEvent": "NE")", "Less"},
        CompareCase{"IntLessWithoutLessEvent", "2", "3", R"(, "equalEvent": "EQ", "notEqualEvent": "NE")", "NotEqual"},
        CompareCase{"FloatWithinTolerance", "1.0", "1.05", R"(, "tolerance": 0.1, "equalEvent": "EQ", "notEqualEvent": "NE")", "Equal"},
        CompareCase{"FloatGreater", "1.2", "1.05", R"(, "equalEvent": "EQ", "greaterEvent": "GT")", "Greater"},
        CompareCase{"StringsDiffer", R"("a")", R"("b")", R"(, "equalEvent": "EQ", "notEqualEvent": "NE")", "NotEqual"},
        CompareCase{"BoolsEqual", "true", "true", R"(, "equalEvent": "EQ", "notEqualEvent": "NE")", "Equal"},
        CompareCase{"BoolsDiffer", "true", "false", R"(, "equalEvent": "EQ", "lessEvent": "LT", "notEqualEvent": "NE")", "NotEqual"}),
    [](const auto& info) { return std::string(info.param.name); });

// start is the declared value and value is what the action must write. Both are raw JSON of the
// kind named by type, and they must differ, or the test would pass without any write.
struct SetCase {
    const char* type;
    const char* start;
    const char* value;
};

class FsmSetVariable : public FsmMachine, public ::testing::WithParamInterface<SetCase> {};

// The first action writes the literal into V; the second copies Src, which already holds the
// target value, into the global G. So one run covers a literal source, a bound source, a machine
// variable and a global.
TEST_P(FsmSetVariable, WritesLiteralBoundAndGlobal) {
    const auto& c = GetParam();
    const std::string decl = std::string(R"({"name": "V", "type": ")") + c.type + R"(", "value": )" + c.start + "}";
    const std::string src = std::string(R"({"name": "Src", "type": ")") + c.type + R"(", "value": )" + c.value + "}";
    const std::string glob = std::string(R"({"name": "G", "type": ")") + c.type + R"(", "value": )" + c.start + "}";
    auto m = Make(std::string(R"({"startState": "S", "variables": [)") + decl + "," + src + R"(], "globals": [)" + glob +
                  R"(], "states": [{"name": "S", "actions": [
            {"type": "SetVariable", "params": {"variable": {"var": "V"}, "value": )" + c.value + R"(}},
            {"type": "SetVariable", "params": {"variable": {"global": "G"}, "value": {"var": "Src"}}}]}]})");
    ASSERT_TRUE(m) << c.type;
    // Dereferenced without a check, so the type of a new case has to be a name that ParseVarKind
    // knows.
    const auto kind = *ParseVarKind(c.type);
    auto before = nlohmann::json::parse(c.start);
    m->Start();
    // Takes the table as a parameter because V lives in the machine and G in the runtime's
    // globals.
    auto check = [&](VariableTable& table, const char* name) {
        // The lookup asks for name and kind together, which is what makes the static_casts below
        // valid.
        VarRef ref = table.Find(name, kind);
        ASSERT_TRUE(ref) << name;
        const auto expected = nlohmann::json::parse(c.value);
        switch (kind) {
        // Compared with a small tolerance, because the expected value goes through JSON as a
        // double before it becomes a float.
        case VarKind::Float: EXPECT_FLOAT_EQ(static_cast<FsmFloat*>(ref.variable)->value, expected.get<float>()); break;
        case VarKind::Int: EXPECT_EQ(static_cast<FsmInt*>(ref.variable)->value, expected.get<int>()); break;
        case VarKind::String: EXPECT_EQ(static_cast<FsmString*>(ref.variable)->value, expected.get<std::string>()); break;
        case VarKind::Bool: EXPECT_EQ(static_cast<FsmBool*>(ref.variable)->value, expected.get<bool>()); break;
        case VarKind::Vector3:
            EXPECT_EQ(static_cast<FsmVector3*>(ref.variable)->value, glm::vec3(expected[0], expected[1], expected[2]));
            break;
        case VarKind::Quaternion:
            // The JSON order is x, y, z, w, but the glm constructor takes w first, so
            // [0,0.6,0,0.8] becomes quat(0.8, 0, 0.6, 0).
            EXPECT_EQ(static_cast<FsmQuaternion*>(ref.variable)->value,
                      glm::quat(expected[3], expected[0], expected[1], expected[2]));
            break;
        // None of the kinds listed below is an object; the label keeps the switch complete.
        case VarKind::Object: break;
        }
    };
    check(m->Variables(), "V");
    check(runtime.Globals(), "G");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FsmSetVariable,
                         ::testing::Values(SetCase{"float", "0", "2.5"}, SetCase{"int", "0", "7"},
                                           SetCase{"string", R"("")", R"("hi")"}, SetCase{"bool", "false", "true"},
                                           SetCase{"vector3", "[0,0,0]", "[1,2,3]"},
                                           SetCase{"quaternion", "[0,0,0,1]", "[0,0.6,0,0.8]"}),
                         [](const auto& info) { return std::string(info.param.type); });

// json must be well-formed JSON, since the test parses it before the graph code sees it; the
// mistake lies in the graph's content. expectedPart is a piece of the message, not the whole.
struct BadGraph {
    const char* name;
    const char* json;
    const char* expectedPart;
};

class FsmBadGraph : public FsmMachine, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(FsmBadGraph, OneErrorAndNoMachine) {
    const auto& c = GetParam();
    // Nothing is read from disk here: "bad/graph" serves as the name that the error has to quote.
    auto graph = runtime.ParseGraph(nlohmann::json::parse(c.json), "bad/graph");
    EXPECT_EQ(graph, nullptr);
    const auto errors = log.Texts(platform::engine::LogLevel::Error);
    // An assertion rather than an expectation, because the lines below index errors[0]. Exactly
    // one error is asked for, so a mistake must not set off follow-up messages.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"bad/graph\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expectedPart), std::string::npos) << errors[0];
}

// Each graph holds a single mistake, so the message can be tied to it. Actions are numbered from
// 0, so the first action of a state is reported as "action 0".
INSTANTIATE_TEST_SUITE_P(
    Cases, FsmBadGraph,
    ::testing::Values(
        BadGraph{"UnknownType", R"({"startState":"A","states":[{"name":"A","actions":[{"type":"Nope"}]}]})",
                 "state \"A\", action 0 (Nope): the action type is not registered"},
        BadGraph{"UnknownParameter",
                 R"({"startState":"A","states":[{"name":"A","actions":[{"type":"Wait","params":{"time":1,"speed":2}}]}]})",
                 "action 0 (Wait), parameter \"speed\""},
        BadGraph{"MistypedParameter",
                 R"({"startState":"A","states":[{"name":"A","actions":[{"type":"Wait","params":{"time":"long"}}]}]})",
                 "parameter \"time\": expects a number"},
        BadGraph{"MissingParameter", R"({"startState":"A","states":[{"name":"A","actions":[{"type":"Wait"}]}]})",
                 "parameter \"time\": the parameter is missing"},
        BadGraph{"LiteralForOutput",
                 R"({"startState":"A","states":[{"name":"A","actions":[{"type":"SetVariable","params":{"variable":1,"value":2}}]}]})",
                 "parameter \"variable\": an output must be bound"},
        BadGraph{"UnknownStartState", R"({"startState":"X","states":[{"name":"A"}]})", "start state \"X\""},
        BadGraph{"UnknownTarget", R"({"startState":"A","states":[{"name":"A","transitions":{"GO":"Z"}}]})",
                 "unknown state \"Z\""},
        BadGraph{"DuplicateState", R"({"startState":"A","states":[{"name":"A"},{"name":"A"}]})", "declared twice"},
        BadGraph{"UndeclaredVariable",
                 R"({"startState":"A","states":[{"name":"A","actions":[{"type":"Wait","params":{"time":{"var":"T"}}}]}]})",
                 "variable \"T\" is not declared"},
        BadGraph{"VariableOfAnotherKind",
                 R"({"startState":"A","variables":[{"name":"T","type":"string","value":"x"}],
                    "states":[{"name":"A","actions":[{"type":"Wait","params":{"time":{"var":"T"}}}]}]})",
                 "a string variable cannot stand for a float parameter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FsmMachine, DuplicateRegistrationKeepsTheFirst) {
    // The fixture has already registered Probe under this name, so the second attempt with another
    // class must return false.
    EXPECT_FALSE(runtime.Actions().Register<WaitAction>("Probe"));
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "\"Probe\" is already registered"));
    // The return value alone would not show which class is kept; creating one does.
    auto made = runtime.Actions().Create("Probe");
    EXPECT_NE(dynamic_cast<fsmtest::Probe*>(made.get()), nullptr);
}

TEST_F(FsmMachine, DoorGraphRunsByEventsAndUpdates) {
    // Built without an owner object, which this graph can do without.
    auto m = runtime.Build("demo/door", nullptr);
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "Closed");
    m->SendEvent("OPEN");
    // Four updates of 0.25 add up to the 1 second the door takes to open.
    for (int i = 0; i < 4; ++i) m->Update(0.25f, 0.25f);
    EXPECT_EQ(m->ActiveStateName(), "Open");
    EXPECT_TRUE(m->FindBool("IsOpen")->value);
    m->SendEvent("CLOSE");
    EXPECT_EQ(m->ActiveStateName(), "Closed");
    EXPECT_FALSE(m->FindBool("IsOpen")->value);
    // Variables can be changed from outside between events. With Mode set to "auto" the same OPEN
    // and the same 1 second end in Holding instead of Open, and another 2 seconds close the door
    // without an event.
    m->FindString("Mode")->value = "auto";
    m->SendEvent("OPEN");
    for (int i = 0; i < 4; ++i) m->Update(0.25f, 0.25f);
    EXPECT_EQ(m->ActiveStateName(), "Holding");
    for (int i = 0; i < 8; ++i) m->Update(0.25f, 0.25f);
    EXPECT_EQ(m->ActiveStateName(), "Closed");
    // Asking for a variable that the graph does not declare gives null, so callers have to check
    // before they use the result.
    EXPECT_EQ(m->FindString("Nope"), nullptr);
}

TEST_F(FsmMachine, GraphPathsStayInsideTheGraphFolder) {
    // Covers going up, an absolute path, a backslash, an empty path and an empty segment.
    // "demo/../demo/door" would end at a real graph and is refused all the same, so the rule looks
    // at the path's form and not just at where it leads.
    for (const char* path : {"../config/secrets", "/etc/passwd", "demo/../demo/door", "demo\\door", "", "demo//door"}) {
        // Cleared for each path, so that the count of 1 belongs to this path alone.
        log.Clear();
        EXPECT_EQ(runtime.LoadGraph(path), nullptr) << path;
        EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u) << path;
    }
    EXPECT_NE(runtime.LoadGraph("demo/door"), nullptr);
    // Compares the returned pointers, so both calls must give the same graph object and not two
    // equal ones.
    EXPECT_EQ(runtime.LoadGraph("demo/door"), runtime.LoadGraph("demo/door")) << "parsed once per path";
}

// Here no application has been created, so there is nothing to quit. The action logs that and
// finishes anyway, which keeps the flow from getting stuck in Q.
TEST_F(FsmMachine, ApplicationQuitWithoutAnApplicationLogsAndFinishes) {
    auto m = Make(R"({"startState": "Q", "states": [
        {"name": "Q", "actions": [{"type": "ApplicationQuit"}], "transitions": {"FINISHED": "After"}},
        {"name": "After"}]})");
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_EQ(m->ActiveStateName(), "After");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "ApplicationQuit: no application is running"));
}

// A state whose actions all finish on entry queues a check per action besides its own: the
// machine has that room from its build, so handling the state grows nothing in play.
class FsmQueueRoom : public ::testing::TestWithParam<int>, public fsmtest::FsmFixture {};

TEST_P(FsmQueueRoom, EnteringTheBusiestStateFitsTheRoomMadeAtBuild) {
    std::string actions;
    // Joins the actions with commas, none before the first. With a parameter of 0 the list stays
    // empty and Busy finishes by itself on entry.
    for (int i = 0; i < GetParam(); ++i)
        actions += std::string(i ? "," : "") + R"({"type": "Probe", "params": {"tag": "p)" + std::to_string(i) +
                   R"(", "finishOnEnter": true}})";
    auto m = Make(R"({"startState": "Idle", "states": [
        {"name": "Idle", "transitions": {"GO": "Busy"}},
        {"name": "Busy", "actions": [)" + actions + R"(], "transitions": {"FINISHED": "End"}},
        {"name": "End", "transitions": {"GO": "Busy"}}]})");
    ASSERT_TRUE(m);
    m->Start();
    // Measured after Start but before Busy is entered, so the room cannot come from handling that
    // state.
    const std::size_t built = m->QueueRoom();
    // With 6 actions at least 8 places are needed: 6 checks from the actions, the state's own, and
    // one more.
    EXPECT_GE(built, static_cast<std::size_t>(GetParam() + 2));
    // The first lap enters Busy from Idle and the later two from End. Several laps would also
    // reveal room that grows a little each time.
    for (int lap = 0; lap < 3; ++lap) {
        m->SendEvent("GO");
        EXPECT_EQ(m->ActiveStateName(), "End");
    }
    // An unchanged size after the laps shows that the queue did not have to grow.
    EXPECT_EQ(m->QueueRoom(), built);
}

INSTANTIATE_TEST_SUITE_P(Actions, FsmQueueRoom, ::testing::Values(0, 1, 6, 11));

// Text variables are given room for an ordinary id when the machine is built, so the first id an
// action stores there (31 characters at most) lands in place; longer declared values stay whole.
TEST_F(FsmMachine, TextVariablesTakeAnOrdinaryIdInPlace) {
    // Exactly the longest id that is promised room; one character more would be outside what this
    // test asks for.
    const std::string id(31, 'p');
    const std::string longer(40, 'x');
    struct Case {
        const char* name;
        std::string decl;
        std::string declared;
    } cases[] = {{"none", R"({"name": "V", "type": "string"})", ""},
                 {"short", R"({"name": "V", "type": "string", "value": "POINT_1"})", "POINT_1"},
                 {"longer", R"({"name": "V", "type": "string", "value": ")" + longer + R"("})", longer}};
    // A new machine is built for each case, so the room seen is what its build gave and not a
    // leftover from an earlier case.
    for (const Case& c : cases) {
        auto m = Make(R"({"startState": "Idle", "variables": [)" + c.decl + R"(], "states": [
            {"name": "Idle", "transitions": {"GO": "Store"}},
            {"name": "Store", "actions": [{"type": "SetVariable", "params": {"variable": {"var": "V"}, "value": ")" +
                      id + R"("}}]}]})");
        ASSERT_TRUE(m) << c.name;
        FsmString* v = m->FindString("V");
        ASSERT_NE(v, nullptr) << c.name;
        // The room must not alter the value: a variable declared without one reads as empty, and
        // the 40 characters of the longer case are not cut to 31.
        EXPECT_EQ(v->value, c.declared) << c.name;
        EXPECT_GE(v->value.capacity(), id.size()) << c.name;
        // Taken before the id is stored. If the string had to allocate again, its characters would
        // move and the comparison at the end would fail, which a check of the text alone would
        // miss.
        const char* storage = v->value.data();
        m->Start();
        m->SendEvent("GO");
        EXPECT_EQ(m->ActiveStateName(), "Store") << c.name;
        EXPECT_EQ(v->value, id) << c.name;
        EXPECT_EQ(v->value.data(), storage) << c.name;
    }
}
