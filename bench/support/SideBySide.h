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

template <class Subject, class Baseline>
void SideBySide(benchmark::State& state, Subject&& subject, Baseline&& baseline)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> a;
    std::vector<double> b;
    a.reserve(1 << 16);
    b.reserve(1 << 16);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        subject();
        const auto t1 = Clock::now();
        baseline();
        const auto t2 = Clock::now();
        if (a.size() < a.capacity()) {
            a.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            b.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    const double ma = Median(a);
    const double mb = Median(b);
    state.counters["subject_us"] = ma;
    state.counters["baseline_us"] = mb;
    state.counters["ratio"] = mb > 0.0 ? ma / mb : 0.0;
}

} // namespace bench
