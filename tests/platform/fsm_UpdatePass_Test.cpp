#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fsm_Support.h"

using fsmtest::Journal;

namespace {

struct ThrowCase {
    const char* name;
    int actions; // in the state, tagged a, b, c
    int thrower; // index of the action whose OnUpdate throws
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class FsmUpdatePass : public ::testing::TestWithParam<ThrowCase>, public fsmtest::FsmFixture {};

} // namespace

// A throwing update hook is reported and the pass goes on with the state's other actions, in
// order, pass after pass.
TEST_P(FsmUpdatePass, ThrowingUpdateIsLoggedAndTheOthersStillRun) {
    const char* tags[] = {"a", "b", "c"};
    std::string actions;
    std::vector<std::string> pass;
    for (int i = 0; i < GetParam().actions; ++i) {
        pass.push_back(std::string(tags[i]) + ".update");
        if (i) actions += ", ";
        actions += fmt::format(R"({{"type": "Probe", "params": {{"tag": "{}"{}}}}})", tags[i],
                               i == GetParam().thrower ? R"(, "throwIn": "update")" : "");
    }
    auto m = Make(fmt::format(R"({{"startState": "A", "states": [{{"name": "A", "actions": [{}]}}]}})", actions));
    ASSERT_TRUE(m);
    m->Start();
    Journal().clear();
    m->Update(0.1f, 0.1f);
    m->Update(0.1f, 0.1f);
    std::vector<std::string> expected = pass;
    expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "OnUpdate of action Probe in state \"A\" threw: probe failure"));
    EXPECT_EQ(m->ActiveStateName(), "A");
}

INSTANTIATE_TEST_SUITE_P(Throwers, FsmUpdatePass,
                         ::testing::Values(ThrowCase{"Sole", 1, 0}, ThrowCase{"First", 3, 0}, ThrowCase{"Middle", 3, 1},
                                           ThrowCase{"Last", 3, 2}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

namespace {

struct LiveWaitCase {
    const char* name;
    float time;      // T at the start
    bool realTime;   // R at the start
    float dt;        // scaled delta; the unscaled one is 0.25
    float newTime;   // T after the second update
    bool newRealTime; // R after the second update
    int finishedAfterUpdates; // -1: not within 8
};

void PrintTo(const LiveWaitCase& c, std::ostream* os) { *os << c.name; }

class FsmLiveWait : public ::testing::TestWithParam<LiveWaitCase>, public fsmtest::FsmFixture {};

} // namespace

// A Wait bound to variables reads them on every update, so a change made while it waits counts
// from the next update on.
TEST_P(FsmLiveWait, BoundTimeAndRealTimeAreReadLive) {
    const auto& c = GetParam();
    auto m = Make(fmt::format(R"({{"startState": "W",
        "variables": [{{"name": "T", "type": "float", "value": {}}}, {{"name": "R", "type": "bool", "value": {}}}],
        "states": [
          {{"name": "W", "actions": [{{"type": "Wait", "params": {{"time": {{"var": "T"}}, "realTime": {{"var": "R"}}}}}}],
           "transitions": {{"FINISHED": "Done"}}}},
          {{"name": "Done"}}]}})",
                              c.time, c.realTime));
    ASSERT_TRUE(m);
    m->Start();
    int finished = -1;
    for (int i = 1; i <= 8 && finished < 0; ++i) {
        m->Update(c.dt, 0.25f);
        if (m->ActiveStateName() == "Done") finished = i;
        if (i == 2) {
            m->FindFloat("T")->value = c.newTime;
            m->FindBool("R")->value = c.newRealTime;
        }
    }
    EXPECT_EQ(finished, c.finishedAfterUpdates);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FsmLiveWait,
    ::testing::Values(LiveWaitCase{"Unchanged", 1.0f, false, 0.25f, 1.0f, false, 4},
                      LiveWaitCase{"TimeShortened", 1.0f, false, 0.25f, 0.5f, false, 3},
                      LiveWaitCase{"TimeLengthened", 1.0f, false, 0.25f, 1.5f, false, 6},
                      LiveWaitCase{"RealTimeSwitchedOn", 0.5f, false, 0.0f, 0.5f, true, 4},
                      LiveWaitCase{"RealTimeSwitchedOff", 0.75f, true, 0.0f, 0.75f, false, -1}),
    [](const ::testing::TestParamInfo<LiveWaitCase>& info) { return std::string(info.param.name); });

namespace {
class FsmIdleState : public ::testing::Test, public fsmtest::FsmFixture {};
} // namespace

// A machine whose state's actions have all finished is skipped by its updates, but only while it
// sits there: an action still running beside a finished one is updated, and each new entry of a
// state updates its actions again.
TEST_F(FsmIdleState, UpdatesSkipOnlyAStateWhoseActionsAllFinished) {
    auto m = Make(R"({"startState": "S", "states": [
        {"name": "S", "actions": [{"type": "Probe", "params": {"tag": "done", "finishOnEnter": true}},
                                  {"type": "Probe", "params": {"tag": "runs", "finishOnUpdate": true}}],
         "transitions": {"FINISHED": "T"}},
        {"name": "T", "actions": [{"type": "Probe", "params": {"tag": "waits", "finishOnEnter": true}}],
         "transitions": {"BACK": "S"}}]})");
    ASSERT_TRUE(m);
    m->Start();
    EXPECT_FALSE(m->NothingToUpdate());
    for (int lap = 0; lap < 2; ++lap) {
        SCOPED_TRACE(lap);
        Journal().clear();
        m->Update(0.1f, 0.1f);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"runs.update", "done.exit", "runs.exit", "waits.enter"}));
        EXPECT_EQ(m->ActiveStateName(), "T");
        EXPECT_TRUE(m->NothingToUpdate());
        Journal().clear();
        m->Update(0.1f, 0.1f);
        EXPECT_TRUE(Journal().empty());
        m->SendEvent("BACK");
        EXPECT_EQ(m->ActiveStateName(), "S");
        EXPECT_FALSE(m->NothingToUpdate());
    }
}
