/*
 * Times the same per-item arithmetic as a bare loop, as a job run sequentially and as a job on a
 * thread pool, and separately times two number formats. The loop and both jobs call one work
 * function over a buffer sized by the benchmark's argument, so the gaps between them show what
 * scheduling costs or gains. Each job is completed before the time advances.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/JobSystem.h"
#include "platform/engine/NumberFormat.h"

using namespace platform::engine;

namespace {

// The per-item work of a walk-like job: a position on a segment.
inline float Work(int i, float time)
{
    const float t = std::fmod(time + static_cast<float>(i) * 0.01f, 1.0f);
    return std::sin(t) * 3.0f + t * t;
}

void BM_PlainLoop(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<float> out(static_cast<std::size_t>(n));
    float time = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = Work(i, time);
        time += 0.016f;
        benchmark::DoNotOptimize(out.data());
    }
}

void RunJobs(benchmark::State& state, JobSystem& jobs)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<float> out(static_cast<std::size_t>(n));
    float* data = out.data();
    float time = 0.0f;
    for (auto _ : state) {
        // Each item writes only its own slot, so the workers need no lock. The buffer is reused,
        // so Complete has to come before the next pass schedules again.
        auto h = jobs.Schedule(n, 64, [data, time](int i) { data[i] = Work(i, time); });
        h.Complete();
        time += 0.016f;
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_SequentialJob(benchmark::State& state)
{
    SequentialJobSystem jobs;
    RunJobs(state, jobs);
}

void BM_ThreadPoolJob(benchmark::State& state)
{
    ThreadPoolJobSystem jobs(JobSystem::DefaultWorkerCount());
    RunJobs(state, jobs);
}

void BM_FormatN0(benchmark::State& state)
{
    const auto& en = *Culture::Find("en");
    double v = 12345678.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberFormat::Format(v, "N0", en));
        v += 1.0;
    }
}

void BM_FormatFloatN3(benchmark::State& state)
{
    const auto& en = *Culture::Find("en");
    float v = 123.456789f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberFormat::Format(v, "N3", en));
        v += 0.001f;
    }
}

BENCHMARK(BM_PlainLoop)->Arg(2500)->Arg(1000000);
BENCHMARK(BM_SequentialJob)->Arg(2500)->Arg(1000000);
// Wall time is used because the main thread's CPU time would miss work done on the pool's threads.
BENCHMARK(BM_ThreadPoolJob)->Arg(2500)->Arg(1000000)->UseRealTime();
BENCHMARK(BM_FormatN0);
BENCHMARK(BM_FormatFloatN3);

} // namespace

BENCHMARK_MAIN();
