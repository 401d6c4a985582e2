// The scheduler on its own, driven by a manual clock, through hostless tasks.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Await.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SizeClassPool.h"
#include "platform/engine/Task.h"

namespace platform::engine {
namespace {

// Runs a RoutineScheduler frame by frame on a hand-driven clock and checks when, and in what
// order, suspended Task coroutines resume. A task runs inside the call that starts it up to its
// first real wait; from there the scheduler's phases carry it on, and tests log frame numbers or
// names as it goes. Frame() is the usual driver, but tests call the clock and phases themselves
// when something must happen between them. Coroutine lambdas keep their captures in the closure
// object, so each closure must outlive the tasks started from it. The last test needs no scheduler
// and calls the frame allocation operators directly.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    RoutineSchedulerTest()
    {
        // The raw pointer is taken before the move, because ownership of the clock passes to the
        // scheduler. Neither Frame() nor FrameNo() may be used once a test has reset the
        // scheduler.
        auto c = std::make_unique<ManualRoutineClock>();
        clock = c.get();
        scheduler = std::make_unique<RoutineScheduler>(std::move(c));
    }

    // One frame: clocks advance, then the routine phase, then the end-of-frame phase.
    void Frame(double dt = 0.1, double timeScale = 1.0)
    {
        // The clock moves first so that both phases see the new frame number and times; the first
        // call therefore runs frame 1.
        clock->Advance(dt, timeScale);
        scheduler->RunRoutinePhase();
        scheduler->RunEndOfFramePhase();
    }
    int64_t FrameNo() const { return clock->frame; }

    ManualRoutineClock* clock = nullptr;
    std::unique_ptr<RoutineScheduler> scheduler;
};

TEST_F(RoutineSchedulerTest, TaskWithoutRealWaitEndsInsideTheCall)
{
    bool flag = true;
    auto inner = []() -> Task<int> { co_return 7; };
    auto outer = [&]() -> Task<int> {
        co_await WaitUntil([&] { return flag; });  // already true: no suspension
        co_await Await(std::shared_ptr<AsyncOperation>());  // no operation: counts as done
        // The inner task has already ended when it is awaited, so the outer one goes straight on
        // and doubles 7 to 14 without any frame being run.
        const int v = co_await inner();
        co_return v * 2;
    };
    Task<int> t = outer();
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 14);
    EXPECT_EQ(scheduler->SuspendedCount(), 0u);
}

TEST_F(RoutineSchedulerTest, NextFrameResumesOnceInTheFollowingFrame)
{
    std::vector<int64_t> resumed;
    auto body = [&]() -> Task<> {
        co_await NextFrame{};
        resumed.push_back(FrameNo());
        co_await NextFrame{};
        resumed.push_back(FrameNo());
    };
    Frame();  // frame 1
    // The wait begins in frame 1 after that frame's routine phase, so it is due in frame 2, and
    // the next one in frame 3. The clock does not move before the extra phase below, so the frame
    // number is still 1 there.
    Task<> t = body();
    // A second routine phase in the same frame must not resume it.
    scheduler->RunRoutinePhase();
    EXPECT_TRUE(resumed.empty());
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(resumed, (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(t.IsDone());
}

struct TimedCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only letters, digits or underscores.
    const char* name;
    double seconds;
    bool realtime;
    double dt;
    double timeScale;
    int expectedFrame;  // 0: never within 40 frames
};

class TimedWaitTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaitTest, ResumesInTheFirstFrameThatReachesTheDueTime)
{
    const TimedCase& c = GetParam();
    int64_t resumedAt = 0;
    auto body = [&]() -> Task<> {
        if (c.realtime) {
            co_await WaitForSecondsRealtime(c.seconds);
        } else {
            co_await WaitForSeconds(c.seconds);
        }
        resumedAt = FrameNo();
    };
    Task<> t = body();
    // Zero serves as "not resumed yet", which works because frames count from 1. It is also the
    // expected value for a wait that never ends, in which case all 40 frames are run.
    for (int i = 0; i < 40 && resumedAt == 0; ++i) {
        Frame(c.dt, c.timeScale);
    }
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

// One second at 0.25 a frame is reached in frame 4; at half scale each frame adds only 0.125, so
// it takes 8. Adding 0.1 ten times in double arithmetic gives slightly less than 1.0, yet the wait
// must still end in frame 10 and not 11. Zero and negative durations still suspend, until the next
// frame.
INSTANTIATE_TEST_SUITE_P(
    RoutineWaits, TimedWaitTest,
    ::testing::Values(TimedCase{"OneSecondQuarterSteps", 1.0, false, 0.25, 1.0, 4},
                      TimedCase{"DriftingTenthSteps", 1.0, false, 0.1, 1.0, 10},
                      TimedCase{"HalfScaleTakesTwiceTheFrames", 1.0, false, 0.25, 0.5, 8},
                      TimedCase{"ZeroIsNextFrame", 0.0, false, 0.25, 1.0, 1},
                      TimedCase{"NegativeIsNextFrame", -2.0, false, 0.25, 1.0, 1},
                      TimedCase{"ScaledNeverEndsAtScaleZero", 1.0, false, 0.25, 0.0, 0},
                      TimedCase{"RealtimeEndsAtScaleZero", 1.0, true, 0.25, 0.0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, EndOfFrameResumesInThisFramesPhaseWhileItIsAhead)
{
    std::vector<std::string> events;
    auto body = [&]() -> Task<> {
        co_await WaitForEndOfFrame{};
        events.push_back("eof " + std::to_string(FrameNo()));
        // Asked during the end-of-frame phase: that phase is no longer ahead.
        co_await WaitForEndOfFrame{};
        events.push_back("eof " + std::to_string(FrameNo()));
    };
    // The steps of Frame() are written out so that the task can start between the two phases of
    // frame 1.
    clock->Advance(0.1);
    scheduler->RunRoutinePhase();
    Task<> t = body();  // began between the routine and end-of-frame phases of frame 1
    scheduler->RunEndOfFramePhase();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"eof 1", "eof 2"}));
}

TEST_F(RoutineSchedulerTest, ConditionIsTestedInEveryRoutinePhase)
{
    int tests = 0;
    bool open = false;
    int64_t resumedAt = 0;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++tests;
            return open;
        });
        resumedAt = FrameNo();
    };
    Task<> t = body();
    // The call itself tests the condition once to decide whether to suspend. Frames 1 and 2 bring
    // the count to 3, frame 3 finds it open at the fourth test, and after that the predicate must
    // not be called again.
    EXPECT_EQ(tests, 1);
    Frame();
    Frame();
    EXPECT_EQ(tests, 3);
    open = true;
    Frame();
    EXPECT_EQ(resumedAt, 3);
    EXPECT_EQ(tests, 4);
    Frame();
    EXPECT_EQ(tests, 4);
}

TEST_F(RoutineSchedulerTest, WaitWhileEndsWhenThePredicateTurnsFalse)
{
    int left = 3;
    auto body = [&]() -> Task<int> {
        // The predicate counts its own calls: 2 in the starting call, 1 in frame 1 and 0 in frame
        // 2, where the wait ends. An extra test in any frame would change the result.
        co_await WaitWhile([&] { return --left > 0; });
        co_return static_cast<int>(FrameNo());
    };
    Task<int> t = body();
    Frame();
    Frame();
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 2);
}

TEST_F(RoutineSchedulerTest, WaitsResumeInTheOrderTheyBeganAcrossKinds)
{
    std::vector<std::string> order;
    bool flag = false;
    auto timed = [&]() -> Task<> {
        co_await WaitForSeconds(0.05);
        order.push_back("timed");
    };
    auto next = [&]() -> Task<> {
        co_await NextFrame{};
        order.push_back("next");
    };
    auto cond = [&]() -> Task<> {
        co_await WaitUntil([&] { return flag; });
        order.push_back("cond");
    };
    auto op = std::make_shared<AsyncOperation>();
    auto async = [&]() -> Task<> {
        co_await op;
        order.push_back("async");
    };
    auto real = [&]() -> Task<> {
        co_await WaitForSecondsRealtime(0.05);
        order.push_back("real");
    };
    std::vector<Task<>> tasks;
    // The order of these calls is the order expected below.
    tasks.push_back(cond());
    tasks.push_back(real());
    tasks.push_back(async());
    tasks.push_back(next());
    tasks.push_back(timed());
    // The flag and the operation are set only after all five waits have begun, so none of them
    // skips its suspension. One frame of 0.1 passes both 0.05 second waits, which makes all five
    // due in the same routine phase.
    flag = true;
    op->Complete();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"cond", "real", "async", "next", "timed"}));
}

TEST_F(RoutineSchedulerTest, AsyncOperationResumesInTheRoutinePhaseAfterItCompletes)
{
    auto op = std::make_shared<AsyncOperation>();
    int64_t resumedAt = 0;
    auto body = [&]() -> Task<> {
        co_await op;
        resumedAt = FrameNo();
    };
    Task<> t = body();
    Frame();
    Frame();
    EXPECT_EQ(resumedAt, 0);
    // Frame 3 is spelled out so that the operation completes after the clock has advanced but
    // before the routine phase, which must then resume the waiter in that same frame.
    clock->Advance(0.1);
    op->Complete();  // as in the asynchronous phase, before the routine phase
    scheduler->RunRoutinePhase();
    EXPECT_EQ(resumedAt, 3);
}

TEST_F(RoutineSchedulerTest, AwaitingATaskResumesWhereItEndsAndCarriesItsValue)
{
    std::vector<std::string> events;
    auto child = [&]() -> Task<std::string> {
        co_await NextFrame{};
        co_await NextFrame{};
        events.push_back("child ends " + std::to_string(FrameNo()));
        co_return "value";
    };
    auto parent = [&]() -> Task<> {
        // The child waits through frames 1 and 2, and the parent continues in the phase where the
        // child ends. Both events therefore carry frame 2; waiting for a further phase would make
        // the parent's say 3.
        std::string v = co_await child();
        events.push_back("parent got " + v + " " + std::to_string(FrameNo()));
    };
    Task<> t = parent();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"child ends 2", "parent got value 2"}));
    // An ended task resumes a later awaiter at once.
    Task<std::string> done = child();
    Frame();
    Frame();
    auto late = [&]() -> Task<std::string> { co_return co_await done; };
    Task<std::string> l = late();
    ASSERT_TRUE(l.IsDone());
    EXPECT_EQ(l.Result(), "value");
}

TEST_F(RoutineSchedulerTest, TaskFailureReachesEveryAwaiter)
{
    LogCapture log;
    auto failing = [&]() -> Task<int> {
        co_await NextFrame{};
        throw std::runtime_error("pump broke");
    };
    // One task is awaited by two others, and its failure must be rethrown in each of them, not
    // just in the first to resume.
    Task<int> shared = failing();
    std::vector<std::string> caught;
    auto awaiter = [&]() -> Task<> {
        try {
            co_await shared;
        } catch (const std::runtime_error& e) {
            caught.push_back(e.what());
        }
    };
    Task<> a = awaiter();
    Task<> b = awaiter();
    Frame();
    EXPECT_EQ(caught, (std::vector<std::string>{"pump broke", "pump broke"}));
    EXPECT_TRUE(shared.IsFaulted());
    // The test's handle is dropped before the log is checked, so the check also covers a report
    // made at the moment the handle goes.
    shared = Task<int>();
    EXPECT_FALSE(log.Contains(LogLevel::Error, "pump broke"));  // it was observed
}

TEST_F(RoutineSchedulerTest, UnawaitedTaskFailureIsLogged)
{
    LogCapture log;
    auto failing = []() -> Task<> {
        co_await NextFrame{};
        throw std::runtime_error("hose burst");
    };
    failing();  // started and dropped: it still runs
    EXPECT_FALSE(log.Contains("hose burst"));
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hose burst"));
    // Exactly one error: the failure must not be reported a second time.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(RoutineSchedulerTest, ThrowingConditionFailsTheWaiter)
{
    bool armed = false;
    std::string caught;
    auto body = [&]() -> Task<> {
        try {
            // The first test, made in the starting call, returns false so that the task really
            // suspends. Once armed, the predicate throws while the scheduler is testing it, and
            // the exception must come out of the co_await in the waiter, not out of Frame(). As
            // the waiter catches it, the task still ends successfully.
            co_await WaitUntil([&]() -> bool {
                if (armed) {
                    throw std::runtime_error("sensor fault");
                }
                return false;
            });
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    Task<> t = body();
    Frame();
    armed = true;
    Frame();
    EXPECT_EQ(caught, "sensor fault");
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(RoutineSchedulerTest, DroppedSchedulerReleasesSuspendedTasks)
{
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    bool released = false;
    bool resumed = false;
    // The flags come in as parameters, which are copied into the coroutine frame, and the guard
    // lives there too. Its destructor thus runs when a suspended frame is destroyed, without the
    // code after the wait being reached.
    auto body = [](bool* releasedFlag, bool* resumedFlag) -> Task<> {
        Guard g{releasedFlag};
        co_await WaitForSeconds(100);
        *resumedFlag = true;
    };
    body(&released, &resumed);
    // One task was dropped and this one is held, so both kinds are suspended when the scheduler
    // goes. The handle stays usable afterwards and reports a task that never ended.
    Task<> kept = body(&released, &resumed);
    EXPECT_EQ(scheduler->SuspendedCount(), 2u);
    scheduler.reset();
    EXPECT_TRUE(released);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(kept.IsDone());
}

TEST_F(RoutineSchedulerTest, WaitingWithoutASchedulerFailsTheTask)
{
    scheduler.reset();
    ASSERT_EQ(RoutineScheduler::Current(), nullptr);
    auto body = []() -> Task<> { co_await NextFrame{}; };
    // The failed wait is kept in the task, so the call returns normally and the logic_error
    // appears only when the result is asked for.
    Task<> t = body();
    ASSERT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::logic_error);
}

// Holds `seed`'s pattern in a frame of about N bytes across a few frames, then answers whether
// nothing else wrote over it meanwhile.
template <std::size_t N>
Task<bool> HoldPattern(unsigned char seed, int frames)
{
    // The array is used on both sides of the waits, so it has to live in the coroutine frame; that
    // is how N sets the frame's size.
    std::array<unsigned char, N> bytes;
    // The cast wraps the pattern at 256: with seed 159, byte 100 holds 259 - 256 = 3. The check
    // after the waits must use the same formula.
    for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<unsigned char>(seed + i);
    for (int f = 0; f < frames; ++f) co_await NextFrame{};
    for (std::size_t i = 0; i < N; ++i)
        if (bytes[i] != static_cast<unsigned char>(seed + i)) co_return false;
    co_return true;
}

TEST_F(RoutineSchedulerTest, FramesOfEverySizeKeepTheirOwnMemoryWhileOthersComeAndGo)
{
    // Small frames, frames near the largest pooled size and frames larger than a whole chunk,
    // started in waves that end at different frames, so freed frames are reused among live ones.
    std::vector<Task<bool>> tasks;
    // Each wave is followed by two frames, so its tasks that wait three frames are still suspended
    // when the next wave allocates, while the places of the others are free again.
    for (int wave = 0; wave < 4; ++wave) {
        for (int i = 0; i < 40; ++i) {
            const auto seed = static_cast<unsigned char>(wave * 40 + i);
            // Durations cycle by 3 and sizes by 4, so each size occurs with each duration within
            // 12 tasks.
            const int frames = 1 + (i % 3);
            switch (i % 4) {
            case 0: tasks.push_back(HoldPattern<8>(seed, frames)); break;
            case 1: tasks.push_back(HoldPattern<2000>(seed, frames)); break;
            case 2: tasks.push_back(HoldPattern<40000>(seed, frames)); break;
            default: tasks.push_back(HoldPattern<200>(seed, frames)); break;
            }
        }
        Frame();
        Frame();
    }
    // The last wave's longest tasks need one more frame after the loop; four leave room to spare.
    for (int f = 0; f < 4; ++f) Frame();
    ASSERT_EQ(tasks.size(), 160u);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ASSERT_TRUE(tasks[i].IsDone()) << i;
        EXPECT_TRUE(tasks[i].Result()) << i;
    }
    EXPECT_EQ(scheduler->SuspendedCount(), 0u);
}


// Coroutine frames come from the size-class pool (whose own tests cover every size): a frame is
// released whatever size the release is told (the compiler does not always tell the one it
// allocated), and a released frame is the next one made of its size; one over the largest class
// goes to the heap and back.
TEST(RoutineFramePoolTest, FramesAreReleasedWithoutTheirSize)
{
    for (const std::size_t size : {80, 512, 513}) {
        std::vector<void*> frames;
        for (int i = 0; i < 8; ++i) {
            void* p = detail::ChainPromise::operator new(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
            std::memset(p, 0xA5, size);
            frames.push_back(p);
        }
        for (void* p : frames) {
            // The size passed is deliberately wrong, so the release has to find out from the block
            // itself where it belongs.
            detail::ChainPromise::operator delete(p, 1);
        }
        void* again = detail::ChainPromise::operator new(size);
        // The blocks were released in order, so the last one is expected back first. This holds
        // only for pooled sizes with pooling switched on; the heap promises no such reuse.
        if (detail::kPoolAllocations && size <= detail::SizeClassPool::kLargestPooled) {
            EXPECT_EQ(again, frames.back()) << size;
        }
        detail::ChainPromise::operator delete(again, 0);
    }
}

} // namespace
} // namespace platform::engine
