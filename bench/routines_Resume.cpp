// Routine resumption cost: a frame resuming many next-frame routines against a plain loop that
// calls the same body through std::function and against bare coroutines (also side by side in one
// frame), and frames where no time-waiting routine is due.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace {

using namespace platform::engine;

// Adds nothing to Component; it only gives the routines an object to be started on.
class Host : public Component {};

// Per-routine state, as a component's fields would be.
struct Counter {
    float elapsed = 0;
    int ticks = 0;
};

// The work both variants do per item and frame.
inline void Body(Counter& c, const Time& time)
{
    c.elapsed += time.deltaTime();
    if (c.elapsed >= 1.0f) {
        // Keeps the part above one second. With steps of 0.016 the 63rd frame reaches about 1.008,
        // counts a tick and leaves about 0.008. One call counts at most one tick.
        c.elapsed -= 1.0f;
        ++c.ticks;
    }
}

std::unique_ptr<Application> MakeApp()
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "bench_routines_prefs").string();
    return std::make_unique<Application>(o);
}

// Spreads the routines over hosts the way a scene would (100 per host).
std::vector<Host*> MakeHosts(int routines)
{
    std::vector<Host*> hosts;
    // Rounds up, so that i / 100 is a valid index for every routine: 1,000 routines get 10 hosts,
    // 1,001 would get 11. The application has to exist before this is called, as it does in each
    // benchmark here.
    for (int i = 0; i < (routines + 99) / 100; ++i) {
        hosts.push_back(GameObject::Create("Host")->AddComponent<Host>());
    }
    return hosts;
}

// Runs the body once before its first wait and has no end of its own. It keeps only pointers, so
// the counters must not move while it can still be resumed.
Routine Loop(Counter* c, const Time* time)
{
    for (;;) {
        Body(*c, *time);
        co_await NextFrame{};
    }
}

void BM_FrameResumingNextFrameRoutines(benchmark::State& state)
{
    auto app = MakeApp();
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    auto hosts = MakeHosts(n);
    for (int i = 0; i < n; ++i) {
        StartRoutine(*hosts[static_cast<std::size_t>(i / 100)], Loop(&counters[static_cast<std::size_t>(i)], &app->GetTime()));
    }
    for (int i = 0; i < 10; ++i) {
        app->Step(0.016f);  // warm-up: every list at its steady size
    }
    // Read after the warm-up, so the first growth of the scheduler's lists is left out and the
    // counter shows what a steady frame allocates.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        app->Step(0.016f);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(counters.data());
}
BENCHMARK(BM_FrameResumingNextFrameRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FramePlainLoopOfStdFunctions(benchmark::State& state)
{
    auto app = MakeApp();
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    std::vector<std::function<void()>> bodies;
    const Time* time = &app->GetTime();
    for (int i = 0; i < n; ++i) {
        Counter* c = &counters[static_cast<std::size_t>(i)];
        bodies.emplace_back([c, time] { Body(*c, *time); });
    }
    // The hook refers to `bodies` and does not copy it, so the vector must stay alive for as long
    // as the application is stepped.
    app->AddHook(FramePhase::Routines, [&bodies] {
        for (auto& b : bodies) {
            b();
        }
    });
    for (int i = 0; i < 10; ++i) {
        app->Step(0.016f);
    }
    for (auto _ : state) {
        app->Step(0.016f);
    }
    benchmark::DoNotOptimize(counters.data());
}
BENCHMARK(BM_FramePlainLoopOfStdFunctions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// For reference: bare coroutines resumed from a plain list, with none of the scheduler's
// bookkeeping (no stop, no order across wait kinds, no frame boundary). What the language costs.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {}; }
        // The body starts inside the call itself and runs to its first BareYield. Calling BareLoop
        // is therefore enough to put its handle in the list.
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Staying suspended at the end means that a frame is not freed by itself; whoever holds
        // the handle has to destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};
// The awaiter's only way to the list. It must point to a live vector before BareLoop is first
// called, because that call already pushes a handle.
std::vector<std::coroutine_handle<>>* g_bareNext = nullptr;
struct BareYield {
    bool await_ready() const noexcept { return false; }
    // The one place where a handle is kept: BareCoroutine itself is empty, so a handle lost from
    // this list could be neither resumed nor destroyed.
    void await_suspend(std::coroutine_handle<> h) const { g_bareNext->push_back(h); }
    void await_resume() const noexcept {}
};
BareCoroutine BareLoop(Counter* c, const Time* time)
{
    for (;;) {
        Body(*c, *time);
        co_await BareYield{};
    }
}

void BM_FrameResumingBareCoroutines(benchmark::State& state)
{
    auto app = MakeApp();
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    std::vector<std::coroutine_handle<>> next, current;
    g_bareNext = &next;
    for (int i = 0; i < n; ++i) {
        BareLoop(&counters[static_cast<std::size_t>(i)], &app->GetTime());
    }
    app->AddHook(FramePhase::Routines, [&] {
        // Each resumed coroutine pushes its handle into `next` again. Swapping first means that
        // the loop walks a list nobody appends to, and both vectors keep their capacity for the
        // following frames.
        current.swap(next);
        next.clear();
        for (auto h : current) {
            h.resume();
        }
    });
    for (auto _ : state) {
        app->Step(0.016f);
    }
    // Between frames every coroutine is suspended with its handle in `next` exactly once, so this
    // frees each frame once. The coroutines loop forever and would not end otherwise.
    for (auto h : next) {
        h.destroy();
    }
    g_bareNext = nullptr;
    benchmark::DoNotOptimize(counters.data());
}
BENCHMARK(BM_FrameResumingBareCoroutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Both in one frame of one application, timed apart every frame: the routine phase resuming the
// next-frame routines (from the end of the asynchronous phase to the first routine-phase hook),
// then the bare coroutines resumed by that hook. `ratio` is routines / bare.
void BM_NextFrameRoutinesBesideBareCoroutines(benchmark::State& state)
{
    auto app = MakeApp();
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<std::size_t>(n));
    std::vector<Counter> bareCounters(static_cast<std::size_t>(n));
    auto hosts = MakeHosts(n);
    for (int i = 0; i < n; ++i) {
        StartRoutine(*hosts[static_cast<std::size_t>(i / 100)], Loop(&counters[static_cast<std::size_t>(i)], &app->GetTime()));
    }
    std::vector<std::coroutine_handle<>> next, current;
    // Both lists get their full size here, so pushing the handles back does not reallocate within
    // the timed stretch.
    next.reserve(static_cast<std::size_t>(n));
    current.reserve(static_cast<std::size_t>(n));
    g_bareNext = &next;
    for (int i = 0; i < n; ++i) {
        BareLoop(&bareCounters[static_cast<std::size_t>(i)], &app->GetTime());
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point t0, t1, t2;
    // The three times are overwritten in every frame, so they have to be read after each Step: t1
    // - t0 covers the routines and t2 - t1 the bare coroutines.
    app->AddHook(FramePhase::Async, [&] { t0 = Clock::now(); });
    app->AddHook(FramePhase::Routines, [&] {
        t1 = Clock::now();
        current.swap(next);
        next.clear();
        for (auto h : current) {
            h.resume();
        }
        t2 = Clock::now();
    });
    for (int i = 0; i < 10; ++i) {
        app->Step(0.016f);
    }
    std::vector<double> routines, bare;
    routines.reserve(1 << 16);
    bare.reserve(1 << 16);
    for (auto _ : state) {
        app->Step(0.016f);
        // Room for 65,536 samples is reserved above, and recording stops when it is full, so the
        // vectors do not grow between measured frames. Later frames still run but are not
        // recorded.
        if (routines.size() < routines.capacity()) {
            routines.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            bare.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    for (auto h : next) {
        h.destroy();
    }
    g_bareNext = nullptr;
    const double a = bench::Median(routines);
    const double b = bench::Median(bare);
    state.counters["subject_us"] = a;
    state.counters["baseline_us"] = b;
    // Divides one median by the other and does not average ratios of single frames; zero stands
    // for a baseline too short to measure.
    state.counters["ratio"] = b > 0.0 ? a / b : 0.0;
    benchmark::DoNotOptimize(counters.data());
    benchmark::DoNotOptimize(bareCounters.data());
}
BENCHMARK(BM_NextFrameRoutinesBesideBareCoroutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

Routine WaitLong(double seconds)
{
    for (;;) {
        co_await WaitForSeconds(seconds);
    }
}

void BM_FrameWithNoTimeWaitDue(benchmark::State& state)
{
    auto app = MakeApp();
    const int n = static_cast<int>(state.range(0));
    auto hosts = MakeHosts(n);
    for (int i = 0; i < n; ++i) {
        // Each routine has its own due time, the earliest after 1,000,000 seconds. At 0.016 per
        // frame that is 62.5 million frames away, so the measured frames find nothing to resume.
        StartRoutine(*hosts[static_cast<std::size_t>(i / 100)], WaitLong(1.0e6 + i));
    }
    // The first step after the start is left out of both the timing and the allocation count.
    app->Step(0.016f);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        app->Step(0.016f);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithNoTimeWaitDue)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
