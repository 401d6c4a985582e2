/*
 * Runs the same kinds of job on a sequential system and on a thread pool, and checks that callers
 * see the same behaviour from both. Schedule cuts a range of indices into batches and returns a
 * handle; Complete makes sure they have run and logs what they threw. Bodies often write through
 * raw pointers into local vectors, so a job has to be completed before its data goes out of scope.
 * Later tests cover a reusable JobRecord, shutdown and jobs scheduled from inside other jobs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/JobSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"

using namespace platform::engine;

namespace {

std::vector<float> RunWork(JobSystem& jobs, int count, int batch)
{
    std::vector<float> out(static_cast<std::size_t>(count));
    // The vector has its full size before scheduling and never grows, so this pointer stays valid
    // until Complete. Each index writes its own element, which is why the body needs no lock.
    float* data = out.data();
    auto handle = jobs.Schedule(count, batch, [data](int i) {
        const float x = static_cast<float>(i) * 0.001f;
        data[i] = std::sin(x) * std::sqrt(x + 1.0f) + std::fmod(x * 7.3f, 1.1f);
    });
    handle.Complete();
    return out;
}

TEST(Jobs, ResultsAreBitIdenticalAcrossWorkerCountsAndSequentialMode)
{
    constexpr int kItems = 1000000;
    SequentialJobSystem sequential;
    ThreadPoolJobSystem one(1);
    ThreadPoolJobSystem many(std::max(4, JobSystem::DefaultWorkerCount()));
    const auto expected = RunWork(sequential, kItems, 1000);
    const auto a = RunWork(one, kItems, 1000);
    // Changes the batch size as well as the worker count, so neither may influence a result.
    const auto b = RunWork(many, kItems, 64);
    ASSERT_EQ(a.size(), expected.size());
    // Compares the bytes, not the values: with == on floats, 0.0 and -0.0 would pass as equal and
    // a NaN would differ from itself.
    EXPECT_EQ(std::memcmp(a.data(), expected.data(), expected.size() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(b.data(), expected.data(), expected.size() * sizeof(float)), 0);
}

class EachJobSystem : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<JobSystem> jobs = JobSystem::Create(GetParam(), 3);
};

TEST_P(EachJobSystem, EveryIndexRunsExactlyOnceWhateverTheBatch)
{
    // Zero and negative sizes must still cover the range, and 1000 is more than the 777 items, so
    // everything falls into one batch.
    for (int batch : {-5, 0, 1, 7, 100, 1000}) {
        std::vector<std::atomic<int>> hits(777);
        auto h = jobs->Schedule(777, batch, [&hits](int i) { hits[static_cast<std::size_t>(i)]++; });
        // The body refers to hits, which is destroyed at the end of this pass of the loop, so the
        // job must finish here.
        h.Complete();
        for (auto& n : hits) ASSERT_EQ(n.load(), 1) << "batch " << batch;
    }
    auto none = jobs->Schedule(0, 10, [](int) { FAIL(); });
    EXPECT_TRUE(none.IsCompleted());
}

TEST_P(EachJobSystem, CompletingTwiceIsHarmless)
{
    LogCapture log;
    std::atomic<int> runs{0};
    // Ten items in threes give [0, 3), [3, 6), [6, 9) and [9, 10). The count goes up before the
    // throw, so index 4 is included and only 5 is missed: 3 + 2 + 3 + 1 = 9.
    auto h = jobs->Schedule(10, 3, [&runs](int i) {
        runs++;
        if (i == 4) throw std::runtime_error("index 4");
    });
    h.Complete();
    h.Complete();
    // A copied handle refers to the same job, so completing it neither runs the items again nor
    // logs the error a second time.
    auto copy = h;
    copy.Complete();
    EXPECT_TRUE(h.IsCompleted());
    EXPECT_EQ(runs.load(), 9); // the throwing batch [3, 6) stopped at 4
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    JobHandle empty;
    empty.Complete();
    EXPECT_TRUE(empty.IsCompleted());
}

TEST_P(EachJobSystem, AThrowingBatchIsLoggedAtCompletionOnTheCompletingThread)
{
    LogCapture log;
    std::vector<int> out(1000, 0);
    int* data = out.data();
    auto h = jobs->Schedule(1000, 100, [data](int i) {
        if (i == 250) throw std::runtime_error("bad item");
        data[i] = 1;
    });
    while (!h.IsCompleted()) std::this_thread::yield();
    // Polling alone finishes the batches in both modes, yet the failure is held back until
    // Complete.
    EXPECT_EQ(log.Count(), 0u); // nothing until someone completes it

    std::thread::id loggedOn;
    const auto sink = Log::AddSink([&](const LogEntry&) { loggedOn = std::this_thread::get_id(); }, true);
    h.Complete();
    Log::RemoveSink(sink);

    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Error)[0], "Job batch [200, 300) of 1000 items failed: bad item");
    EXPECT_EQ(loggedOn, std::this_thread::get_id());
    // The other batches still ran; the failing one stopped at its throw.
    for (int i = 0; i < 1000; ++i) {
        const bool skipped = i >= 250 && i < 300;
        ASSERT_EQ(out[static_cast<std::size_t>(i)], skipped ? 0 : 1) << i;
    }
}

TEST_P(EachJobSystem, TheJobIsCapturedByValue)
{
    std::vector<int> out(4, 0);
    int* data = out.data();
    JobHandle h;
    {
        auto payload = std::make_shared<int>(5);
        // The lambda's copy of the shared_ptr keeps the value alive after the block ends; in
        // sequential mode the body has not run by then. The data pointer gives no such protection,
        // so out must outlive the job.
        h = jobs->Schedule(4, 1, [data, payload](int i) { data[i] = *payload + i; });
    }
    h.Complete();
    EXPECT_EQ(out, (std::vector<int>{5, 6, 7, 8}));
}

TEST_P(EachJobSystem, AFailureNobodyCompletesIsStillLogged)
{
    LogCapture log;
    {
        auto h = jobs->Schedule(1, 1, [](int) { throw std::runtime_error("forgotten"); });
        while (!h.IsCompleted()) std::this_thread::yield();
    }
    jobs->Shutdown(); // the worker may still hold the job for a moment
    EXPECT_TRUE(log.Contains(LogLevel::Error, "forgotten"));
}

// A record re-armed run after run, with runs of different sizes, gives each run's full result.
TEST_P(EachJobSystem, ARecordRunsAgainAndAgain)
{
    JobRecord record;
    std::vector<int> data(5000, 0);
    struct Body {
        int* data;
        int round;
        void operator()(int begin, int end) const
        {
            for (int i = begin; i < end; ++i) data[i] += round;
        }
    };
    // A body must stay as it is until its run completes: one per run.
    std::vector<Body> bodies;
    // Fills the vector before anything is scheduled, because a later push_back could move a body
    // that a job still refers to. Round 0 is never scheduled; it only makes the index equal the
    // round.
    for (int round = 0; round <= 200; ++round) bodies.push_back(Body{data.data(), round});
    long long expected = 0;
    for (int round = 1; round <= 200; ++round) {
        // Gives sizes from 1000 to 4999, within the 5000 elements, and not in rising order: round
        // 108 has 4996 items and round 109 has 1033.
        const int count = 1000 + (round * 37) % 4000;
        JobHandle h = jobs->ScheduleBatches(record, count, 64, BatchJobRef(bodies[static_cast<size_t>(round)]));
        if (round % 2 == 0) h.Complete();  // otherwise the next schedule completes it
        // A run adds its round number to the first count elements. A batch that is skipped or
        // repeated therefore changes the final sum.
        expected += static_cast<long long>(round) * count;
    }
    // Round 200 is even and was completed in the loop, so this repeats a completion. It would be
    // needed if the loop ended on an odd round.
    record.Complete();
    long long sum = 0;
    for (int v : data) sum += v;
    EXPECT_EQ(sum, expected);
    EXPECT_TRUE(record.Handle().IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Modes, EachJobSystem, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Sequential" : "ThreadPool"; });

TEST(Jobs, SequentialModeRunsInsideCompletionInIndexOrder)
{
    SequentialJobSystem jobs;
    std::vector<int> order;
    // The plain push_back depends on sequential mode, where the items run one after another inside
    // Complete.
    auto h = jobs.Schedule(6, 2, [&order](int i) { order.push_back(i); });
    EXPECT_TRUE(order.empty());
    h.Complete();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(jobs.WorkerCount(), 0);
}

TEST(Jobs, ASingleBatchRunsOnTheThreadThatCompletesIt)
{
    ThreadPoolJobSystem jobs(2);
    std::atomic<std::thread::id> ranOn{};
    auto h = jobs.Schedule(5, 8, [&ranOn](int) { ranOn = std::this_thread::get_id(); });
    EXPECT_TRUE(h.IsCompleted()) << "polling runs it, as in sequential mode";
    EXPECT_EQ(ranOn.load(), std::this_thread::get_id());

    JobRecord record;
    auto body = [&ranOn](int, int) { ranOn = std::this_thread::get_id(); };
    // With a batch size of 256, both counts make exactly one batch; 256 is the largest that does.
    for (const int count : {1, 256}) {
        // Clears the id from the previous run, which would otherwise satisfy the check even if the
        // body never ran.
        ranOn = std::thread::id{};
        jobs.ScheduleBatches(record, count, 256, BatchJobRef(body));
        record.Complete();
        EXPECT_EQ(ranOn.load(), std::this_thread::get_id()) << count;
    }
}

TEST(Jobs, ShutdownCompletesJobsInFlightAndLaterJobsStillRun)
{
    ThreadPoolJobSystem jobs(2);
    std::vector<int> out(50000, 0);
    int* data = out.data();
    auto h = jobs.Schedule(50000, 10, [data](int i) { data[i] = i; });
    jobs.Shutdown();
    EXPECT_TRUE(h.IsCompleted());
    jobs.Shutdown();
    EXPECT_EQ(jobs.WorkerCount(), 0);
    // No workers are left, so the thread that polls the handle has to run these three batches
    // itself. They overwrite elements 0 to 2, while the last element keeps the value from the
    // first job.
    auto later = jobs.Schedule(3, 1, [data](int i) { data[i] = -1; });
    EXPECT_TRUE(later.IsCompleted());
    EXPECT_EQ(out[0], -1);
    EXPECT_EQ(out[49999], 49999);
}

TEST(Jobs, NestedJobsCompleteFromInsideABatch)
{
    ThreadPoolJobSystem jobs(2);
    std::vector<int> out(8 * 100, 0);
    int* data = out.data();
    auto outer = jobs.Schedule(8, 1, [&jobs, data](int i) {
        auto inner = jobs.Schedule(100, 10, [data, i](int k) { data[i * 100 + k] = 1; });
        // Waits from inside a running batch. With two workers and eight outer items, both workers
        // can be here at once, so completing has to help run inner batches; merely blocking could
        // leave nobody to run them.
        inner.Complete();
    });
    outer.Complete();
    for (int v : out) ASSERT_EQ(v, 1);
}

} // namespace
