#include "platform/engine/JobSystem.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fmt/format.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

#include "platform/engine/Log.h"

namespace platform::engine {

namespace detail {

struct JobState {
    JobSystem::BatchJob job;
    // Set instead of `job` for the runs of a record.
    BatchJobRef ref;
    int count = 0;
    int batch = 1;
    int batches = 0;
    // Jobs that no worker will ever pick run entirely on the thread that asks about them.
    bool runOnDemand = false;

    std::atomic<int> nextBatch{0};
    std::atomic<int> remaining{0};

    std::mutex mutex;
    std::condition_variable done;
    struct Failure {
        int begin;
        int end;
        std::string message;
    };
    std::vector<Failure> failures; // guarded by mutex
    bool reported = false;          // guarded by mutex
    // Workers holding the state (guarded by the pool's mutex); a record is re-armed only at 0.
    int users = 0;

    JobState(JobSystem::BatchJob j, int c, int b) : job(std::move(j)), count(c), batch(b)
    {
        batches = (count + batch - 1) / batch;
        remaining = batches;
    }

    // A fresh run of a record's state; nobody else touches it while this runs.
    void Rearm(int c, int b, BatchJobRef body)
    {
        ref = body;
        count = c;
        batch = b;
        batches = (count + batch - 1) / batch;
        runOnDemand = false;
        failures.clear();
        reported = false;
        nextBatch.store(0, std::memory_order_relaxed);
        remaining.store(batches, std::memory_order_release);
    }

    ~JobState()
    {
        // Nobody completed the handle: the failures must still reach the log.
        if (!reported && !failures.empty()) Report();
    }

    void RunBatch(int b)
    {
        const int begin = b * batch;
        const int end = std::min(count, begin + batch);
        try {
            if (ref) ref(begin, end);
            else job(begin, end);
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex);
            failures.push_back({begin, end, e.what()});
        } catch (...) {
            std::lock_guard lock(mutex);
            failures.push_back({begin, end, "unknown exception"});
        }
        if (remaining.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard lock(mutex);
            done.notify_all();
        }
    }

    // Claims and runs one batch; false when none is left to claim.
    bool RunOne()
    {
        const int b = nextBatch.fetch_add(1, std::memory_order_relaxed);
        if (b >= batches) return false;
        RunBatch(b);
        return true;
    }

    bool AllClaimed() const { return nextBatch.load(std::memory_order_relaxed) >= batches; }
    bool Finished() const { return remaining.load(std::memory_order_acquire) == 0; }

    void Wait()
    {
        while (RunOne()) {
        }
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return Finished(); });
    }

    void Report()
    {
        std::vector<Failure> list;
        {
            std::lock_guard lock(mutex);
            if (reported) return;
            reported = true;
            list.swap(failures);
        }
        std::sort(list.begin(), list.end(), [](const Failure& a, const Failure& b) { return a.begin < b.begin; });
        constexpr std::size_t kShown = 10;
        for (std::size_t i = 0; i < list.size() && i < kShown; ++i) {
            Log::Error(fmt::format("Job batch [{}, {}) of {} items failed: {}", list[i].begin, list[i].end, count,
                                   list[i].message));
        }
        if (list.size() > kShown) {
            Log::Error(fmt::format("... and {} more failed job batches", list.size() - kShown));
        }
    }
};

} // namespace detail

using detail::JobState;

JobRecord::JobRecord() : state_(std::make_shared<JobState>(JobSystem::BatchJob{}, 0, 1)) {}

JobRecord::~JobRecord() { Complete(); }

JobHandle JobRecord::Handle() const { return JobHandle(state_); }

void JobRecord::Complete() const { JobHandle(state_).Complete(); }

void JobHandle::Complete() const
{
    if (!state_) return;
    state_->Wait();
    state_->Report();
}

bool JobHandle::IsCompleted() const
{
    if (!state_) return true;
    if (state_->runOnDemand && !state_->Finished()) state_->Wait();
    return state_->Finished();
}

namespace {

JobSystem::BatchJob PerIndex(JobSystem::Job job)
{
    return [job = std::move(job)](int begin, int end) {
        for (int i = begin; i < end; ++i) job(i);
    };
}

std::shared_ptr<JobState> MakeState(int count, int batch, JobSystem::BatchJob job)
{
    return std::make_shared<JobState>(std::move(job), std::max(count, 0), std::max(batch, 1));
}

} // namespace

// ---- sequential ----

JobHandle SequentialJobSystem::Schedule(int count, int batch, Job job)
{
    return ScheduleBatches(count, batch, PerIndex(std::move(job)));
}

JobHandle SequentialJobSystem::ScheduleBatches(int count, int batch, BatchJob job)
{
    auto state = MakeState(count, batch, std::move(job));
    state->runOnDemand = true;
    return JobHandle(std::move(state));
}

JobHandle SequentialJobSystem::ScheduleBatches(JobRecord& record, int count, int batch, BatchJobRef body)
{
    record.Complete();
    record.state_->Rearm(std::max(count, 0), std::max(batch, 1), body);
    record.state_->runOnDemand = true;
    return record.Handle();
}

// ---- thread pool ----

struct ThreadPoolJobSystem::Pool {
    std::mutex mutex;
    std::condition_variable wake;
    // In order of scheduling; a vector that keeps its capacity, so queueing does not allocate.
    std::vector<std::shared_ptr<JobState>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
    bool stopped = false;

    void WorkerLoop()
    {
        ::pthread_setname_np(::pthread_self(), ThreadPoolJobSystem::kWorkerThreadName);
        for (;;) {
            std::shared_ptr<JobState> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                auto claimed = std::find_if(queue.begin(), queue.end(), [](const auto& j) { return !j->AllClaimed(); });
                queue.erase(queue.begin(), claimed);
                if (queue.empty()) {
                    if (stopping) return;
                    continue;
                }
                job = queue.front();
                ++job->users;
            }
            while (job->RunOne()) {
            }
            // Every batch is claimed: drop the queue's reference now, so the job's captures are
            // released when it finishes rather than at the next wake.
            std::lock_guard lock(mutex);
            auto it = std::find(queue.begin(), queue.end(), job);
            if (it != queue.end()) queue.erase(it);
            --job->users;
            job.reset();
        }
    }
};

ThreadPoolJobSystem::ThreadPoolJobSystem(int workers) : pool_(std::make_unique<Pool>())
{
    pool_->queue.reserve(64);
    const int n = workers > 0 ? workers : DefaultWorkerCount();
    pool_->threads.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pool_->threads.emplace_back([pool = pool_.get()] { pool->WorkerLoop(); });
}

ThreadPoolJobSystem::~ThreadPoolJobSystem() { Shutdown(); }

JobHandle ThreadPoolJobSystem::Schedule(int count, int batch, Job job)
{
    return ScheduleBatches(count, batch, PerIndex(std::move(job)));
}

JobHandle ThreadPoolJobSystem::ScheduleBatches(int count, int batch, BatchJob job)
{
    auto state = MakeState(count, batch, std::move(job));
    if (state->batches == 0) return JobHandle(std::move(state));
    if (state->batches == 1) {
        state->runOnDemand = true;
        return JobHandle(std::move(state));
    }
    int wake = 0;
    {
        std::lock_guard lock(pool_->mutex);
        if (pool_->stopping) {
            state->runOnDemand = true;
            return JobHandle(std::move(state));
        }
        pool_->queue.push_back(state);
        // Wake only as many workers as there are batches to share.
        wake = std::min(state->batches, static_cast<int>(pool_->threads.size()));
    }
    for (int i = 0; i < wake; ++i) pool_->wake.notify_one();
    return JobHandle(std::move(state));
}

JobHandle ThreadPoolJobSystem::ScheduleBatches(JobRecord& record, int count, int batch, BatchJobRef body)
{
    record.Complete();
    const std::shared_ptr<JobState>& state = record.state_;
    int wake = 0;
    {
        std::unique_lock lock(pool_->mutex);
        // A worker may still be leaving the previous run (all of whose batches are done): wait
        // for it, so nothing reads the record while it is re-armed.
        while (state->users > 0) {
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
        auto stale = std::find(pool_->queue.begin(), pool_->queue.end(), state);
        if (stale != pool_->queue.end()) pool_->queue.erase(stale);
        state->Rearm(std::max(count, 0), std::max(batch, 1), body);
        if (state->batches == 0) return record.Handle();
        if (pool_->stopping || state->batches == 1) {
            state->runOnDemand = true;
            return record.Handle();
        }
        pool_->queue.push_back(state);
        wake = std::min(state->batches, static_cast<int>(pool_->threads.size()));
    }
    for (int i = 0; i < wake; ++i) pool_->wake.notify_one();
    return record.Handle();
}

int ThreadPoolJobSystem::WorkerCount() const
{
    std::lock_guard lock(pool_->mutex);
    return pool_->stopped ? 0 : static_cast<int>(pool_->threads.size());
}

void ThreadPoolJobSystem::Shutdown()
{
    {
        std::lock_guard lock(pool_->mutex);
        if (pool_->stopped) return;
        pool_->stopping = true;
    }
    pool_->wake.notify_all();
    // Workers leave once every queued batch has been claimed; joining waits for those running.
    for (auto& t : pool_->threads) {
        if (t.joinable()) t.join();
    }
    std::lock_guard lock(pool_->mutex);
    pool_->threads.clear();
    pool_->stopped = true;
}

// ---- factory ----

std::unique_ptr<JobSystem> JobSystem::Create(bool sequential, int workers)
{
    if (sequential) return std::make_unique<SequentialJobSystem>();
    return std::make_unique<ThreadPoolJobSystem>(workers);
}

int JobSystem::DefaultWorkerCount()
{
    // The cores this process may run on, not the machine's: under a CPU set (taskset, a container) more
    // workers than cores only queue behind the main thread and each other.
    int cores = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

} // namespace platform::engine
