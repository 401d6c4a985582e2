// Frames where only next-frame waits are due: the walk that resumes them rewrites its list in
// place, and must keep the wait order, chain identity and failures exactly as any other phase.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Await.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace platform::engine {
namespace {

class WalkHost : public Component {};

class RoutineNextFrameWalkTest : public ::testing::Test {
protected:
    RoutineNextFrameWalkTest()
    {
        ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.dataFolder = (std::filesystem::path(::testing::TempDir()) / "routine_walk_prefs").string();
        app = std::make_unique<Application>(o);
        host = GameObject::Create("Depot")->AddComponent<WalkHost>();
    }
    ~RoutineNextFrameWalkTest() override { app.reset(); }

    LogCapture log;
    std::unique_ptr<Application> app;
    WalkHost* host = nullptr;
    std::vector<std::string> order;
};

// Ticks every frame; in its first resumption it may start a newcomer, whose first wait then
// begins before the starter's own next one.
Routine Ticker(std::vector<std::string>* order, std::string name, WalkHost* host, bool startsNewcomer)
{
    for (bool first = true;; first = false) {
        co_await NextFrame{};
        order->push_back(name);
        if (first && startsNewcomer) {
            StartRoutine(*host, Ticker(order, "C", host, false));
        }
    }
}

struct NewcomerCase {
    const char* name;
    bool aStarts;
    std::vector<std::string> second;  // the order of the frame after the start
};

class NewcomerOrderTest : public RoutineNextFrameWalkTest,
                          public ::testing::WithParamInterface<NewcomerCase> {};

TEST_P(NewcomerOrderTest, ResumesInTheOrderWaitsBegan)
{
    const NewcomerCase& c = GetParam();
    StartRoutine(*host, Ticker(&order, "A", host, c.aStarts));
    StartRoutine(*host, Ticker(&order, "B", host, !c.aStarts));
    app->Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    for (int frame = 0; frame < 2; ++frame) {  // the order holds, frame after frame
        order.clear();
        app->Step(0.1f);
        EXPECT_EQ(order, c.second) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Starters, NewcomerOrderTest,
                         ::testing::Values(NewcomerCase{"FirstStarts", true, {"C", "A", "B"}},
                                           NewcomerCase{"LastStarts", false, {"A", "C", "B"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed child's frame goes back to the pool, and the next child may get the same place; only
// the frame that failed rethrows.
TEST_F(RoutineNextFrameWalkTest, OnlyTheChildThatFailedRethrows)
{
    auto child = [](bool fail) -> Routine {
        co_await NextFrame{};
        if (fail) {
            throw std::runtime_error("hose burst");
        }
    };
    int caught = 0;
    bool done = false;
    StartRoutine(*host, [&caught, &done, child]() -> Routine {
        for (bool fail : {true, false, false}) {
            try {
                co_await child(fail);
            } catch (const std::exception&) {
                ++caught;
            }
        }
        done = true;
    });
    app->RunFrames(4, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A task ending in the walk frees its chain; a routine its awaiter starts right then may take
// the freed place, and must still wait for the next frame like any other.
TEST_F(RoutineNextFrameWalkTest, ARoutineTakingTheSlotOfATaskThatJustEndedWaitsItsOwnFrame)
{
    auto task = []() -> Task<void> { co_await NextFrame{}; };
    int ticks = 0;
    int startedAt = -1;
    std::vector<int> tickedAt;
    Task<void> t = task();
    StartRoutine(*host, [&, t]() -> Routine {
        co_await t;
        startedAt = Time::Current().frameCount();
        StartRoutine(*host, [&]() -> Routine {
            for (;;) {
                co_await NextFrame{};
                ++ticks;
                tickedAt.push_back(Time::Current().frameCount());
            }
        });
    });
    app->RunFrames(3, 0.1f);
    ASSERT_GE(startedAt, 0);
    EXPECT_EQ(tickedAt, (std::vector<int>{startedAt + 1, startedAt + 2}));
    EXPECT_EQ(ticks, 2);
}

// Records its name at each of its next `times` frames, then ends.
Routine Times(std::vector<std::string>* order, std::string name, int times)
{
    for (int k = 0; k < times; ++k) {
        co_await NextFrame{};
        order->push_back(name);
    }
}

// A child that the walk resumed ends there and its frame goes back to the pool; a routine its
// parent starts right then may get the same place, and its first wait for the next frame is its
// own, however the parent goes on (waiting again, waiting for something else, or ending).
TEST_F(RoutineNextFrameWalkTest, ARoutineTakingTheFrameOfAChildThatJustEndedWaitsItsOwnFrame)
{
    enum class Then { NextFrame, Seconds, Ends };
    struct Case {
        Then then;
        std::vector<std::string> order;
    };
    const std::vector<std::string> waits = {"child", "parent", "R", "parent again", "R"};
    for (const Case& c : {Case{Then::NextFrame, waits}, Case{Then::Seconds, waits},
                          Case{Then::Ends, {"child", "parent", "parent again", "R", "R"}}}) {
        order.clear();
        RoutineHandle parent = StartRoutine(*host, [this, then = c.then]() -> Routine {
            co_await Times(&order, "child", 1);
            StartRoutine(*host, Times(&order, "R", 2));
            order.push_back("parent");
            if (then == Then::NextFrame) {
                co_await NextFrame{};
            } else if (then == Then::Seconds) {
                co_await WaitForSeconds(0.05);
            }
            order.push_back("parent again");
        });
        app->RunFrames(4, 0.1f);
        EXPECT_EQ(order, c.order) << "then " << static_cast<int>(c.then);
        EXPECT_TRUE(parent.IsDone());
    }
}

// A routine stopping itself inside the walk and then waiting again ends there, and its place
// in the list goes to nobody.
TEST_F(RoutineNextFrameWalkTest, ARoutineStoppedWhileResumedEndsAtItsNextWait)
{
    int ticks = 0;
    RoutineHandle self;
    self = StartRoutine(*host, [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
            if (ticks == 2) {
                self.Stop();
            }
        }
    });
    StartRoutine(*host, Ticker(&order, "B", host, false));
    app->RunFrames(5, 0.1f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(self.IsStopped());
    EXPECT_EQ(order.size(), 5u);
    EXPECT_EQ(app->Routines().RunningCount(host), 1u);
}

// Records its name every frame until told to stop, or stops another routine at a given tick.
Routine Recorder(std::vector<std::string>* order, std::string name)
{
    for (;;) {
        co_await NextFrame{};
        order->push_back(name);
    }
}

struct WalkStopCase {
    const char* name;
    int stopper;  // which of the three routines stops the other
    int victim;
};

class StopInWalkTest : public RoutineNextFrameWalkTest, public ::testing::WithParamInterface<WalkStopCase> {};

// A routine stopped from inside the walk, whether its turn in this frame is still ahead or it
// already waited again, never runs again; the others keep their order.
TEST_P(StopInWalkTest, TheStoppedRoutineNeverRunsAgain)
{
    const WalkStopCase& c = GetParam();
    const std::vector<std::string> names = {"A", "B", "C"};
    std::vector<RoutineHandle> handles(3);
    for (int i = 0; i < 3; ++i) {
        handles[static_cast<std::size_t>(i)] = StartRoutine(
            *host, [this, i, &c, &handles, name = names[static_cast<std::size_t>(i)]]() -> Routine {
                for (int tick = 1;; ++tick) {
                    co_await NextFrame{};
                    order.push_back(name);
                    if (i == c.stopper && tick == 2) {
                        handles[static_cast<std::size_t>(c.victim)].Stop();
                    }
                }
            });
    }
    app->RunFrames(4, 0.1f);
    std::vector<std::string> expected;
    for (int frame = 1; frame <= 4; ++frame) {
        for (int i = 0; i < 3; ++i) {
            const bool stopped = i == c.victim && (frame > 2 || (frame == 2 && c.victim > c.stopper));
            if (!stopped) {
                expected.push_back(names[static_cast<std::size_t>(i)]);
            }
        }
    }
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(handles[static_cast<std::size_t>(c.victim)].IsStopped());
    EXPECT_EQ(app->Routines().RunningCount(host), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stoppers, StopInWalkTest,
                         ::testing::Values(WalkStopCase{"FirstStopsLast", 0, 2}, WalkStopCase{"LastStopsFirst", 2, 0},
                                           WalkStopCase{"MiddleStopsFirst", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A timed wait begun in the middle of a walk falls due between the waits that came back to the
// list before it and those that came back after it (C starts it just before waiting again).
TEST_F(RoutineNextFrameWalkTest, ATimedWaitBegunMidWalkKeepsItsPlaceAmongReWaits)
{
    StartRoutine(*host, Recorder(&order, "A"));
    StartRoutine(*host, [this]() -> Routine {
        for (int tick = 1;; ++tick) {
            co_await NextFrame{};
            order.push_back("C");
            if (tick == 1) {
                StartRoutine(*host, [this]() -> Routine {
                    co_await WaitForSeconds(0.1);
                    order.push_back("timed");
                });
            }
        }
    });
    StartRoutine(*host, Recorder(&order, "D"));
    app->Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "D"}));
    order.clear();
    app->Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "timed", "C", "D"}));
}

// A next-frame wait begun in an update, before the frame's walk, resumes next frame ahead of the
// waits the walk puts back.
TEST_F(RoutineNextFrameWalkTest, AWaitBegunInAnUpdateComesBeforeTheWalksReWaits)
{
    StartRoutine(*host, Recorder(&order, "A"));
    bool started = false;
    app->AddHook(FramePhase::Update, [&] {
        if (!started && Time::Current().frameCount() == 2) {
            started = true;
            StartRoutine(*host, Recorder(&order, "U"));
        }
    });
    app->RunFrames(2, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A"}));
    for (int frame = 0; frame < 2; ++frame) {
        order.clear();
        app->Step(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"U", "A"})) << "frame " << frame;
    }
}

// A routine that waits for something else in the walk, then for the next frame again, is an
// ordinary waiter in between: stopping it there ends it, and its first kind of wait finds it.
TEST_F(RoutineNextFrameWalkTest, ARoutineLeavingTheWalkForAnotherWaitIsStoppable)
{
    auto op = std::make_shared<AsyncOperation>();
    RoutineHandle handle = StartRoutine(*host, [this, op]() -> Routine {
        co_await NextFrame{};
        order.push_back("before");
        co_await op;
        order.push_back("after");
        co_await NextFrame{};
        order.push_back("next");
    });
    StartRoutine(*host, Recorder(&order, "B"));
    app->Step(0.1f);
    EXPECT_EQ(app->Routines().SuspendedCount(), 2u);
    op->Complete();
    app->RunFrames(2, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "B", "after", "B", "next", "B"}));
    EXPECT_TRUE(handle.IsDone());
}

} // namespace
} // namespace platform::engine
