#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace platform::engine {

namespace detail {
struct JobState;
}

// A scheduled parallel-for. Copies share the job. An empty handle counts as completed.
class JobHandle {
public:
    JobHandle() = default;

    // Waits until every batch has run, running not-yet-started batches on the calling thread
    // meanwhile. The first call logs, on the calling thread, every batch that threw. Completing
    // again, or completing an empty handle, does nothing.
    void Complete() const;
    // True once every batch has run. In sequential mode asking runs the whole job first, so a
    // caller that polls before completing sees the same results in both modes.
    bool IsCompleted() const;
    bool IsValid() const { return state_ != nullptr; }

private:
    friend class ThreadPoolJobSystem;
    friend class SequentialJobSystem;
    friend class JobRecord;
    explicit JobHandle(std::shared_ptr<detail::JobState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::JobState> state_;
};

// A non-owning reference to a batch body `void(int begin, int end)`. The callable must outlive
// every run it is scheduled for (until the run is completed).
class BatchJobRef {
public:
    BatchJobRef() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cv_t<F>, BatchJobRef>)
    explicit BatchJobRef(F& body)
        : object_(&body), call_([](void* o, int begin, int end) { (*static_cast<F*>(o))(begin, end); })
    {
    }
    void operator()(int begin, int end) const { call_(object_, begin, end); }
    explicit operator bool() const { return call_ != nullptr; }

private:
    void* object_ = nullptr;
    void (*call_)(void*, int, int) = nullptr;
};

// One job's bookkeeping, kept by its owner and re-armed for every run, so that a steady schedule
// allocates nothing. A record runs one job at a time: scheduling it again completes the run before.
class JobRecord {
public:
    JobRecord();
    ~JobRecord();
    JobRecord(const JobRecord&) = delete;
    JobRecord& operator=(const JobRecord&) = delete;

    // The current run (completed when none was scheduled).
    JobHandle Handle() const;
    // Waits for the current run; see JobHandle::Complete.
    void Complete() const;

private:
    friend class ThreadPoolJobSystem;
    friend class SequentialJobSystem;
    std::shared_ptr<detail::JobState> state_;
};

// The worker job system.
//
// Schedule(count, batch, job) runs job(i) for every i in [0, count), split into batches of
// `batch` consecutive indices. BATCHES RUN IN ANY ORDER, ON ANY WORKER, SEVERAL AT ONCE: a job
// must write only the data of its own index (and read only what no batch writes), so that the
// result does not depend on the order - the sequential implementation then gives bit-identical
// results. The job is captured by value and called concurrently through a const reference.
//
// A batch that throws ends there; the other batches still run, and the failure is logged by the
// thread that completes the handle (the main thread), or, if no one ever completes it, when the
// job is released.
class JobSystem {
public:
    using Job = std::function<void(int index)>;
    using BatchJob = std::function<void(int begin, int end)>;

    virtual ~JobSystem() = default;

    // `batch` <= 0 counts as 1; `count` <= 0 gives a completed handle.
    virtual JobHandle Schedule(int count, int batch, Job job) = 0;
    // The same, called once per batch with its index range [begin, end).
    virtual JobHandle ScheduleBatches(int count, int batch, BatchJob job) = 0;
    // The same on a record of the caller's, with the body by reference: nothing is allocated or
    // copied. The record's previous run is completed first.
    virtual JobHandle ScheduleBatches(JobRecord& record, int count, int batch, BatchJobRef body) = 0;

    // Worker threads (0 for the sequential implementation).
    virtual int WorkerCount() const = 0;
    virtual bool IsSequential() const = 0;
    // Completes the jobs in flight and joins the workers. Jobs scheduled afterwards run on the
    // thread that completes them. Calling it twice is harmless.
    virtual void Shutdown() = 0;

    // `workers` <= 0: DefaultWorkerCount().
    static std::unique_ptr<JobSystem> Create(bool sequential, int workers);
    // Hardware threads - 1, at least 1.
    static int DefaultWorkerCount();
};

// Runs every job inside its completion, on the completing thread, batches in index order.
class SequentialJobSystem final : public JobSystem {
public:
    JobHandle Schedule(int count, int batch, Job job) override;
    JobHandle ScheduleBatches(int count, int batch, BatchJob job) override;
    JobHandle ScheduleBatches(JobRecord& record, int count, int batch, BatchJobRef body) override;
    int WorkerCount() const override { return 0; }
    bool IsSequential() const override { return true; }
    void Shutdown() override {}
};

// A fixed pool of worker threads sharing one queue of jobs; workers of the pool pick batches of
// the oldest job first. The queue keeps its storage, so queueing allocates nothing once it has
// held as many jobs at once as it ever will. A job of a single batch is left to the thread that
// completes it, as in sequential mode: it has nothing to share, and waking a worker for it, then
// waiting for that worker, costs more than a batch of a few hundred small items.
class ThreadPoolJobSystem final : public JobSystem {
public:
    explicit ThreadPoolJobSystem(int workers);
    ~ThreadPoolJobSystem() override;

    // What the workers are called, for debuggers and for tools that tell the frame's work from the
    // threads of the network and the local server.
    static constexpr const char* kWorkerThreadName = "fire-jobs";

    JobHandle Schedule(int count, int batch, Job job) override;
    JobHandle ScheduleBatches(int count, int batch, BatchJob job) override;
    JobHandle ScheduleBatches(JobRecord& record, int count, int batch, BatchJobRef body) override;
    int WorkerCount() const override;
    bool IsSequential() const override { return false; }
    void Shutdown() override;

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

} // namespace platform::engine
