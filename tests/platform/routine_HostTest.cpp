// Routines hosted by components, driven by a real application with Step(dt).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace platform::engine {
namespace {

// Reads 0 until the first Step, so work done directly inside StartRoutine in a fresh test is
// stamped 0.
int FrameNo()
{
    return Time::Current().frameCount();
}

// Stamping each event with its frame lets one comparison check both the order and the frame in
// which things happened.
std::string At(const std::string& what)
{
    return what + " " + std::to_string(FrameNo());
}

// Adds nothing to Component; it gives routines an owner whose type name the failure test looks for
// in the log.
class Host : public Component {};

// Records its late updates, and starts routines from its update when asked to.
class Recorder : public Component {
public:
    // LateUpdate dereferences this without a check, so a test must set it before the first Step.
    std::vector<std::string>* events = nullptr;
    std::function<void(Recorder&)> onUpdate;
    void Update() override
    {
        if (onUpdate) {
            // The hook is taken out before it is called, so it runs in one frame and could install
            // a successor without destroying itself while running. A moved-from std::function has
            // an unspecified state, hence the explicit reset.
            auto fn = std::move(onUpdate);
            onUpdate = nullptr;
            fn(*this);
        }
    }
    void LateUpdate() override { events->push_back(At("late")); }
};

// Gives each test its own application with one parent, Station, and a child, Truck, that carries
// the host. Placing the host on the child lets tests deactivate the parent and see the effect
// reach down. No frame has run when a test body starts.
class RoutineHostTest : public ::testing::Test {
protected:
    RoutineHostTest()
    {
        ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.dataFolder = (std::filesystem::path(::testing::TempDir()) / "routine_host_prefs").string();
        app = std::make_unique<Application>(o);
        object = GameObject::Create("Station");
        GameObject* child = GameObject::Create("Truck", &object->GetTransform());
        host = child->AddComponent<Host>();
    }
    // Members are destroyed in reverse order, which would take events before app. Resetting app
    // first ends the components and routines that point at events while it still exists.
    ~RoutineHostTest() override { app.reset(); }

    RoutineScheduler& Scheduler() { return app->Routines(); }

    // Declared before app, so it exists while the application is built and while it is torn down.
    LogCapture log;
    std::unique_ptr<Application> app;
    GameObject* object = nullptr;
    Host* host = nullptr;
    std::vector<std::string> events;
};

// With frames at 0 the loop body never runs, so the routine ends without suspending; with 2 it
// ends in the second frame after its start.
Routine Child(std::vector<std::string>* events, int frames)
{
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
    }
    events->push_back(At("child ends"));
}

Routine NoRealWait(std::vector<std::string>* events)
{
    co_await Child(events, 0);
    co_await WaitUntil([] { return true; });
    events->push_back("done");
}

// StartRoutine runs the body at once up to its first real wait. Here the child has none and the
// condition is already true, so everything is over before it returns, with no Step and at frame 0.
TEST_F(RoutineHostTest, AChainWithoutARealWaitEndsInsideStart)
{
    RoutineHandle h = StartRoutine(*host, NoRealWait(&events));
    EXPECT_EQ(events, (std::vector<std::string>{"child ends 0", "done"}));
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(Scheduler().RunningCount(host), 0u);
}

TEST_F(RoutineHostTest, NextFrameAskedDuringAnUpdateResumesOnceInTheFollowingFrame)
{
    auto* rec = object->AddComponent<Recorder>();
    rec->events = &events;
    // Uses up frame 1, whose "late 1" is cleared below, so the hook fires in frame 2.
    app->Step(0.1f);
    rec->onUpdate = [this](Recorder& r) {
        events.push_back(At("start"));
        StartRoutine(r, [this]() -> Routine {
            co_await NextFrame{};
            events.push_back(At("resumed"));
        });
    };
    events.clear();
    app->Step(0.1f);
    app->Step(0.1f);
    app->Step(0.1f);
    // The wait begins in frame 2's update and must not be served in that same frame. It resumes in
    // frame 3 ahead of the late updates, and the lone "late 4" shows it did not resume twice.
    EXPECT_EQ(events, (std::vector<std::string>{"start 2", "late 2", "resumed 3", "late 3", "late 4"}));
}

TEST_F(RoutineHostTest, OneScaledSecondInQuarterStepsResumesInTheFourthFrame)
{
    int resumedAt = 0;
    StartRoutine(*host, [&resumedAt]() -> Routine {
        co_await WaitForSeconds(1.0);
        resumedAt = FrameNo();
    });
    // 0.25 is exact in binary, so four steps add up to exactly 1.0 and the result does not hang on
    // rounding. The two further steps show that the wait was not late.
    for (int i = 0; i < 6; ++i) {
        app->Step(0.25f);
    }
    EXPECT_EQ(resumedAt, 4);
}

TEST_F(RoutineHostTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes)
{
    int scaledAt = 0;
    int realAt = 0;
    app->GetTime().SetTimeScale(0.0f);
    StartRoutine(*host, [&scaledAt]() -> Routine {
        co_await WaitForSeconds(0.5);
        scaledAt = FrameNo();
    });
    StartRoutine(*host, [&realAt]() -> Routine {
        co_await WaitForSecondsRealtime(0.5);
        realAt = FrameNo();
    });
    // Real time advances by the step whatever the scale: five steps of 0.1 cover 0.5, so the real
    // wait ends in frame 5. Scaled time stands still, and its wait is still pending after ten.
    app->RunFrames(10, 0.1f);
    EXPECT_EQ(scaledAt, 0);
    EXPECT_EQ(realAt, 5);
}

TEST_F(RoutineHostTest, EndOfFrameResumesAfterThatFramesLateUpdates)
{
    auto* rec = object->AddComponent<Recorder>();
    rec->events = &events;
    StartRoutine(*host, [this]() -> Routine {
        co_await NextFrame{};
        events.push_back(At("routine"));
        co_await WaitForEndOfFrame{};
        events.push_back(At("end of frame"));
    });
    app->Step(0.1f);
    app->Step(0.1f);
    // Frame 1 shows three points in order: next-frame resumption, late updates, end-of-frame
    // resumption. The second wait is asked for early in frame 1 and served in that same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"routine 1", "late 1", "end of frame 1", "late 2"}));
}

TEST_F(RoutineHostTest, AConditionAlreadyTrueDoesNotSuspend)
{
    bool ready = true;
    int tests = 0;
    RoutineHandle h = StartRoutine(*host, [&]() -> Routine {
        co_await WaitUntil([&] {
            ++tests;
            return ready;
        });
        events.push_back("past");
    });
    EXPECT_TRUE(h.IsDone());
    // One test of the condition is enough; it happens inside StartRoutine, as no frame is stepped
    // here.
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"past"}));
}

TEST_F(RoutineHostTest, AChildWaitingTwoFramesResumesItsAwaiterInTheFrameItEnds)
{
    StartRoutine(*host, [this]() -> Routine {
        co_await Child(&events, 2);
        events.push_back(At("parent"));
    });
    app->RunFrames(4, 0.1f);
    // The end of the child continues the parent directly, within frame 2, rather than costing
    // another frame.
    EXPECT_EQ(events, (std::vector<std::string>{"child ends 2", "parent 2"}));
}

enum class StopBy { Handle, HandleTwice, StopAll, DestroyHost, DestroyObject, DeactivateParent, DisableComponent };

struct StopCase {
    const char* name;
    StopBy how;
    // False for the way that must leave the routine running; the test then checks the opposite
    // outcome and stops the routine itself.
    bool stops;
    int ticks;  // after three more frames; a destroy waits for the frame's destruction phase
};

// Uses WithParamInterface because RoutineHostTest already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class RoutineStopTest : public RoutineHostTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsForGoodOrKeepsRunning)
{
    int ticks = 0;
    bool childEnded = false;
    // Lives in the outer coroutine's frame, so its destructor reveals the moment that frame is
    // destroyed, which no handle state would show.
    struct Flag {
        bool* set;
        ~Flag() { *set = true; }
    };
    bool frameGone = false;
    // Takes pointers as parameters instead of capturing: parameters are copied into the coroutine
    // frame, while captures stay in the closure object.
    auto child = [](int* t, bool* ended) -> Routine {
        for (int i = 0; i < 5; ++i) {
            co_await NextFrame{};
            ++*t;
        }
        *ended = true;
    };
    RoutineHandle h = StartRoutine(*host, [&, child]() -> Routine {
        Flag f{&frameGone};
        // At most four frames run before the checks and the child waits five times, so each way of
        // stopping strikes while the caller is suspended in its child.
        co_await child(&ticks, &childEnded);
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    });
    app->Step(0.1f);
    ASSERT_EQ(ticks, 1);

    switch (GetParam().how) {
    case StopBy::Handle: h.Stop(); break;
    case StopBy::HandleTwice:
        StopRoutine(h);
        StopRoutine(h);
        break;
    case StopBy::StopAll: StopAllRoutines(*host); break;
    // Destruction is deferred, so the routine resumes once more in the next frame before it goes;
    // that gives 2 ticks where an immediate stop leaves 1.
    case StopBy::DestroyHost: Destroy(host); break;
    case StopBy::DestroyObject: Destroy(host->gameObject()); break;
    case StopBy::DeactivateParent: object->SetActive(false); break;
    // Disabling the component is not deactivating its object: the routine goes on and reaches 1 +
    // 3 = 4 ticks.
    case StopBy::DisableComponent: host->SetEnabled(false); break;
    }
    app->RunFrames(3, 0.1f);
    EXPECT_EQ(ticks, GetParam().ticks);
    if (GetParam().stops) {
        EXPECT_TRUE(h.IsStopped());
        EXPECT_TRUE(frameGone);  // the child went with its caller
        EXPECT_FALSE(childEnded);
        // Reactivating does not bring it back.
        if (GetParam().how == StopBy::DeactivateParent) {
            object->SetActive(true);
            app->RunFrames(3, 0.1f);
            EXPECT_EQ(ticks, GetParam().ticks);
        }
    } else {
        EXPECT_TRUE(h.IsRunning());
        EXPECT_FALSE(frameGone);
        h.Stop();  // its frame refers to this test's locals
        // Checked without a Step in between: Stop destroys the suspended frame before it returns.
        EXPECT_TRUE(frameGone);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RoutineStops, RoutineStopTest,
    ::testing::Values(StopCase{"ByHandle", StopBy::Handle, true, 1},
                      StopCase{"BySecondStop", StopBy::HandleTwice, true, 1},
                      StopCase{"ByStopAll", StopBy::StopAll, true, 1},
                      StopCase{"ByHostDestroy", StopBy::DestroyHost, true, 2},
                      StopCase{"ByObjectDestroy", StopBy::DestroyObject, true, 2},
                      StopCase{"ByParentDeactivation", StopBy::DeactivateParent, true, 1},
                      StopCase{"NotByDisablingTheComponent", StopBy::DisableComponent, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineHostTest, DestroyedHostStopsOnlyInTheDestructionPhase)
{
    int ticks = 0;
    StartRoutine(*host, [&ticks]() -> Routine {
        for (;;) {
            co_await WaitForEndOfFrame{};
            ++ticks;
        }
    });
    Destroy(host);  // deferred: the routine still sees this frame's end
    app->Step(0.1f);
    app->Step(0.1f);
    // The first Step resumes the routine at the frame's end and then destroys the host; the second
    // finds nothing to resume. A count of 0 would mean that destruction ran too early.
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineHostTest, StartingOnAnInactiveHostLogsAnErrorAndRunsNothing)
{
    // Deactivates the parent, so the host counts as inactive through its ancestor. The routine
    // body must not run even up to its first wait, and the returned handle is empty.
    object->SetActive(false);
    bool ran = false;
    RoutineHandle h = StartRoutine(*host, [&ran]() -> Routine {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Station/Truck"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineHostTest, AwaitersOfAStoppedRoutineAreNeverResumed)
{
    RoutineHandle worker = StartRoutine(*host, []() -> Routine {
        for (;;) {
            co_await NextFrame{};
        }
    });
    auto* other = GameObject::Create("Dispatcher")->AddComponent<Host>();
    bool resumed = false;
    StartRoutine(*other, [&resumed, worker]() -> Routine {
        co_await worker;
        resumed = true;
    });
    app->Step(0.1f);
    worker.Stop();
    app->RunFrames(3, 0.1f);
    EXPECT_FALSE(resumed);
    // A stopped routine gives its awaiters neither a result nor an exception, so this one stays
    // suspended and still counts as running on its own host.
    EXPECT_EQ(Scheduler().RunningCount(other), 1u);
}

TEST_F(RoutineHostTest, AHeldHandleKeepsItsOutcomeWhileLaterRoutinesComeAndGo)
{
    // Outcomes nobody holds are reused for later starts; held ones must never be.
    RoutineHandle done = StartRoutine(*host, []() -> Routine { co_await NextFrame{}; });
    RoutineHandle stopped = StartRoutine(*host, []() -> Routine {
        for (;;) co_await NextFrame{};
    });
    app->Step(0.1f);
    stopped.Stop();
    app->Step(0.1f);
    ASSERT_TRUE(done.IsDone());
    ASSERT_TRUE(stopped.IsStopped());
    RoutineHandle running;
    // Each round leaves one outcome nobody holds and replaces the handle to another, giving later
    // starts plenty to reuse. The two handles taken before the loop must keep their records and
    // states throughout.
    for (int i = 0; i < 20; ++i) {
        StartRoutine(*host, []() -> Routine { co_await NextFrame{}; });
        running = StartRoutine(*host, []() -> Routine {
            for (;;) co_await NextFrame{};
        });
        app->Step(0.1f);
        running.Stop();
    }
    app->Step(0.1f);
    EXPECT_TRUE(done.IsDone());
    EXPECT_FALSE(done.IsFaulted());
    EXPECT_TRUE(stopped.IsStopped());
    EXPECT_TRUE(running.IsStopped());
    EXPECT_NE(done.record(), stopped.record());
    EXPECT_NE(done.record(), running.record());
    // The short routine of the last round ended in its Step and the endless one was stopped, so
    // nothing is left on the host.
    EXPECT_EQ(Scheduler().RunningCount(host), 0u);
    // The host's entry, given up when its last routine ended, serves it again.
    RoutineHandle again = StartRoutine(*host, []() -> Routine {
        for (;;) co_await NextFrame{};
    });
    EXPECT_EQ(Scheduler().RunningCount(host), 1u);
    again.Stop();
}

TEST_F(RoutineHostTest, AwaitingAStartedRoutineResumesWhereItEnds)
{
    RoutineHandle worker = StartRoutine(*host, [this]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        events.push_back(At("worker ends"));
    });
    auto* other = GameObject::Create("Dispatcher")->AddComponent<Host>();
    StartRoutine(*other, [this, worker]() -> Routine {
        co_await worker;
        events.push_back(At("awaiter"));
        co_await worker;  // already ended: at once
        events.push_back(At("again"));
    });
    app->RunFrames(3, 0.1f);
    // The second co_await on the finished worker does not suspend, so all three events carry frame
    // 2.
    EXPECT_EQ(events, (std::vector<std::string>{"worker ends 2", "awaiter 2", "again 2"}));
}

TEST_F(RoutineHostTest, EveryAwaiterResumesInTheOrderItBeganToWaitAndAStoppedOneIsSkipped)
{
    // Covers a lone awaiter and a queue of three, with the stopped one at the front or in the
    // middle. For {3, 1} the expected events are "worker ends", "awaiter 0", "awaiter 2".
    const struct {
        int awaiters;
        int stopped;  // the awaiter stopped before the routine ends, or -1
    } cases[] = {{1, -1}, {1, 0}, {3, -1}, {3, 0}, {3, 1}};
    for (const auto& c : cases) {
        events.clear();
        RoutineHandle worker = StartRoutine(*host, [this]() -> Routine {
            co_await NextFrame{};
            events.push_back("worker ends");
        });
        std::vector<RoutineHandle> waiting;
        for (int i = 0; i < c.awaiters; ++i)
            waiting.push_back(StartRoutine(*host, [this, worker, i]() -> Routine {
                co_await worker;
                events.push_back("awaiter " + std::to_string(i));
            }));
        // Stopped before the Step that ends the worker, so the awaiter is already registered and
        // has to be skipped when the others are resumed.
        if (c.stopped >= 0) waiting[static_cast<size_t>(c.stopped)].Stop();
        app->Step(0.1f);
        std::vector<std::string> expected{"worker ends"};
        for (int i = 0; i < c.awaiters; ++i)
            if (i != c.stopped) expected.push_back("awaiter " + std::to_string(i));
        EXPECT_EQ(events, expected) << c.awaiters << " awaiters, stopped " << c.stopped;
        EXPECT_EQ(Scheduler().RunningCount(host), 0u);
    }
}

TEST_F(RoutineHostTest, AFailureIsLoggedWithHostAndReachesTheAwaiter)
{
    RoutineHandle failing = StartRoutine(*host, []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("ladder jammed");
    });
    auto* other = GameObject::Create("Dispatcher")->AddComponent<Host>();
    std::string caught;
    // The awaiter catches the exception, yet the failure is still logged, because the failing
    // routine was started on its own and reports against its own host.
    StartRoutine(*other, [&caught, failing]() -> Routine {
        try {
            co_await failing;
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    });
    app->Step(0.1f);
    EXPECT_EQ(caught, "ladder jammed");
    EXPECT_TRUE(failing.IsFaulted());
    const auto errors = log.Texts(LogLevel::Error);
    // Exactly one error: passing the exception on to the awaiter must not log it again. The
    // assertion also guards the indexing below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Host"), std::string::npos);
    EXPECT_NE(errors[0].find("Station/Truck"), std::string::npos);
    EXPECT_NE(errors[0].find("ladder jammed"), std::string::npos);
    // The frame went on.
    app->Step(0.1f);
    EXPECT_EQ(FrameNo(), 2);
}

TEST_F(RoutineHostTest, AChildsFailureUnwindsToItsCallerFirst)
{
    auto failingChild = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("valve stuck");
    };
    std::string caught;
    StartRoutine(*host, [&caught, failingChild]() -> Routine {
        try {
            co_await failingChild();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    });
    app->Step(0.1f);
    EXPECT_EQ(caught, "valve stuck");
    // A child awaited directly has not been started separately, so its exception goes to the
    // caller's co_await. Once caught there it is handled and nothing is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RoutineHostTest, RoutinesAndTasksAwaitEachOther)
{
    auto fetch = [](int v) -> Task<int> {
        co_await WaitForSeconds(0.2);
        co_return v * 10;
    };
    int got = 0;
    StartRoutine(*host, [&got, fetch]() -> Routine { got = co_await fetch(4); });
    // The task waits 0.2, so one step of 0.1 leaves got at 0 and the second completes it with 4 *
    // 10 = 40 in that same frame.
    app->RunFrames(1, 0.1f);
    EXPECT_EQ(got, 0);
    app->RunFrames(1, 0.1f);
    EXPECT_EQ(got, 40);
}

TEST_F(RoutineHostTest, AStoppedRoutineAwaitingATaskIsNotResumedByIt)
{
    auto slow = []() -> Task<int> {
        co_await NextFrame{};
        co_await NextFrame{};
        co_return 1;
    };
    Task<int> t = slow();
    bool resumed = false;
    RoutineHandle h = StartRoutine(*host, [&resumed, t]() -> Routine {
        co_await t;
        resumed = true;
    });
    app->Step(0.1f);
    h.Stop();
    app->RunFrames(3, 0.1f);
    // Stopping the waiter does not cancel the task: it passes both its waits and completes, and
    // must then leave the destroyed waiter alone.
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineHostTest, AnAsynchronousSceneLoadResumesItsWaiterInTheFrameItIsDone)
{
    // A persistent host, so the single load does not take it away.
    DontDestroyOnLoad(object);
    // Assigned inside the routine and read by the loop below, which tests it for null before
    // asking whether the load is done.
    std::shared_ptr<AsyncOperation> op;
    int resumedAt = 0;
    bool doneThen = false;
    StartRoutine(*host, [&]() -> Routine {
        op = app->Scenes().LoadSceneAsync("Boot", LoadSceneMode::Single);
        co_await op;
        resumedAt = FrameNo();
        doneThen = op->isDone();
    });
    int doneAt = 0;
    // Steps until the load reports done, with ten frames as a limit so that a stuck load fails the
    // test instead of hanging it.
    for (int i = 0; i < 10 && doneAt == 0; ++i) {
        app->Step(0.1f);
        if (op && op->isDone()) {
            doneAt = FrameNo();
        }
    }
    ASSERT_NE(doneAt, 0);
    // Equal frames rule out a resumption one frame late; doneThen adds that the operation already
    // reported done when its waiter went on.
    EXPECT_EQ(resumedAt, doneAt);
    EXPECT_TRUE(doneThen);
}

TEST_F(RoutineHostTest, ARoutineStoppedEarlierInThePhaseDoesNotResumeInIt)
{
    auto* other = GameObject::Create("Pump")->AddComponent<Host>();
    int victimTicks = 0;
    // Still empty when the first routine captures it by reference. That routine reads it after its
    // wait, in frame 1, by which time the handle has been assigned.
    RoutineHandle victim;
    // Began waiting first, so it resumes first, and stops the other one before its turn.
    StartRoutine(*host, [&victim]() -> Routine {
        co_await NextFrame{};
        victim.Stop();
    });
    victim = StartRoutine(*other, [&victimTicks]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++victimTicks;
        }
    });
    // A routine started after the stop may take the freed place; the old wait must not wake it.
    bool lateRan = false;
    // Resumes in frame 1 after the victim was stopped and starts a routine on the same host. The
    // new wait belongs to frame 2, so lateRan must be false after the first Step and true after
    // the second.
    StartRoutine(*host, [&]() -> Routine {
        co_await NextFrame{};
        StartRoutine(*other, [&lateRan]() -> Routine {
            co_await NextFrame{};
            lateRan = true;
        });
    });
    app->Step(0.1f);
    EXPECT_EQ(victimTicks, 0);
    EXPECT_TRUE(victim.IsStopped());
    EXPECT_FALSE(lateRan);
    app->Step(0.1f);
    EXPECT_TRUE(lateRan);
}

TEST_F(RoutineHostTest, ARoutineMayDeactivateItsOwnObject)
{
    int after = 0;
    StartRoutine(*host, [this, &after]() -> Routine {
        co_await NextFrame{};
        // The routine is executing at this moment, so its frame cannot be destroyed under it. It
        // carries on to the next co_await and is never resumed from there, leaving after at 1.
        object->SetActive(false);
        ++after;  // runs on to its next wait, then ends for good
        co_await NextFrame{};
        ++after;
    });
    app->RunFrames(3, 0.1f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Scheduler().RunningCount(host), 0u);
}

} // namespace
} // namespace platform::engine
