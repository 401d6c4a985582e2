#pragma once

// Runs a subject and its baseline once each per benchmark iteration, timed apart, so both see the
// same machine load; reports both medians and their ratio (subject / baseline) as counters. The time
// Google Benchmark reports is the pair's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double>& v)
{
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// `framesPerSample` runs each side that many times inside one timing. The machine's clock can step
// by 10 ns or more, which is a few percent of a sub-microsecond frame; timing several frames together
// keeps the medians (reported per frame) from snapping to those steps.
template <class Subject, class Baseline>
void SideBySide(benchmark::State& state, Subject&& subject, Baseline&& baseline, int framesPerSample = 1)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> a;
    std::vector<double> b;
    a.reserve(1 << 16);
    b.reserve(1 << 16);
    const int frames = std::max(1, framesPerSample);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < frames; ++i) subject();
        const auto t1 = Clock::now();
        for (int i = 0; i < frames; ++i) baseline();
        const auto t2 = Clock::now();
        if (a.size() < a.capacity()) {
            a.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / frames);
            b.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / frames);
        }
    }
    const double ma = Median(a);
    const double mb = Median(b);
    state.counters["subject_us"] = ma;
    state.counters["baseline_us"] = mb;
    state.counters["ratio"] = mb > 0.0 ? ma / mb : 0.0;
}

} // namespace bench
