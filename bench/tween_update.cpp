// 1,000 concurrent 3-vector OutQuad tweens written through setters (half of them nested two to
// a sequence), against a plain loop computing the same eased interpolation into an array. A steady
// update must not allocate: a run that does is reported as an error.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "platform/tween/TweenManager.h"

using namespace platform::tween;

namespace {

constexpr int kCount = 1000;
constexpr float kDuration = 1.0e6f; // never ends while measured
constexpr float kDelta = 1.0f / 60.0f;

void BM_TweenManager_1000Vec3OutQuad(benchmark::State& state) {
    TweenManager m;
    std::vector<glm::vec3> values(kCount, glm::vec3(0.0f));
    auto make = [&](int i) {
        glm::vec3* v = &values[static_cast<size_t>(i)];
        return m.To<glm::vec3>([v] { return *v; }, [v](glm::vec3 x) { *v = x; }, glm::vec3(1.0f + i, 2.0f, 3.0f),
                               kDuration);
    };
    for (int i = 0; i < kCount / 2; ++i) make(i);
    for (int i = kCount / 2; i < kCount; i += 2) {
        auto s = m.NewSequence();
        s.Append(make(i));
        s.Join(make(i + 1));
    }
    m.Update(0.0f, 0.0f); // the start phase reads the start values
    const long long before = bench::Allocations();
    for (auto _ : state) {
        m.Update(kDelta, kDelta);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady update allocated on the heap");
}
BENCHMARK(BM_TweenManager_1000Vec3OutQuad);

void BM_Baseline_PlainLoop_1000Vec3OutQuad(benchmark::State& state) {
    // Each value keeps its own clock and duration, as each tween does.
    std::vector<glm::vec3> start(kCount, glm::vec3(0.0f)), end(kCount), out(kCount);
    std::vector<double> elapsed(kCount, 0.0), duration(kCount, kDuration);
    for (int i = 0; i < kCount; ++i) end[static_cast<size_t>(i)] = glm::vec3(1.0f + i, 2.0f, 3.0f);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            const auto k = static_cast<size_t>(i);
            elapsed[k] += kDelta;
            const double p = elapsed[k] / duration[k];
            const float e = static_cast<float>(1.0 - (1.0 - p) * (1.0 - p));
            out[k] = start[k] + (end[k] - start[k]) * e;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Baseline_PlainLoop_1000Vec3OutQuad);

// The two above side by side in each iteration, so both see the same machine load (`ratio`).
void BM_TweenSteadyFrameBesideThePlainLoop(benchmark::State& state) {
    TweenManager m;
    std::vector<glm::vec3> values(kCount, glm::vec3(0.0f));
    auto make = [&](int i) {
        glm::vec3* v = &values[static_cast<size_t>(i)];
        return m.To<glm::vec3>([v] { return *v; }, [v](glm::vec3 x) { *v = x; }, glm::vec3(1.0f + i, 2.0f, 3.0f),
                               kDuration);
    };
    for (int i = 0; i < kCount / 2; ++i) make(i);
    for (int i = kCount / 2; i < kCount; i += 2) {
        auto s = m.NewSequence();
        s.Append(make(i));
        s.Join(make(i + 1));
    }
    m.Update(0.0f, 0.0f);
    std::vector<glm::vec3> start(kCount, glm::vec3(0.0f)), end(kCount), out(kCount);
    std::vector<double> elapsed(kCount, 0.0), duration(kCount, kDuration);
    for (int i = 0; i < kCount; ++i) end[static_cast<size_t>(i)] = glm::vec3(1.0f + i, 2.0f, 3.0f);
    bench::SideBySide(
        state,
        [&] {
            m.Update(kDelta, kDelta);
            benchmark::DoNotOptimize(values.data());
            benchmark::ClobberMemory();
        },
        [&] {
            for (int i = 0; i < kCount; ++i) {
                const auto k = static_cast<size_t>(i);
                elapsed[k] += kDelta;
                const double p = elapsed[k] / duration[k];
                const float e = static_cast<float>(1.0 - (1.0 - p) * (1.0 - p));
                out[k] = start[k] + (end[k] - start[k]) * e;
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenSteadyFrameBesideThePlainLoop);

} // namespace

BENCHMARK_MAIN();
