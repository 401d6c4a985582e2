// The interface's number texts: a million Formats calls (numbers, signed deltas, percentages, short
// times) beside fmt::format writing the same values in the same shapes. Every result here is at most 15
// characters, so neither side should touch the heap.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "bench/support/CountingAllocator.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/formats/Formats.h"
#include "platform/engine/Culture.h"
#include "platform/localization/Localization.h"

namespace {

constexpr int kCalls = 1000000;
constexpr int kValues = 1024;

struct Values {
    std::array<double, kValues> money{};
    std::array<double, kValues> delta{};
    std::array<float, kValues> fraction{};
    std::array<float, kValues> seconds{};

    Values()
    {
        for (int i = 0; i < kValues; ++i) {
            money[i] = std::pow(10.0, 1 + (i % 14)) * (1.0 + 0.37 * (i % 7));
            delta[i] = (i % 3 == 0 ? -1.0 : 1.0) * (12.5 + 997.3 * (i % 50));
            fraction[i] = -0.5f + 0.013f * static_cast<float>(i % 90);
            seconds[i] = 3.5f + 613.7f * static_cast<float>(i % 140);
        }
    }
};

const Values& TheValues()
{
    static const Values values;
    return values;
}

// The game's English texts, set once for the program.
void UseEnglishTexts()
{
    static platform::localization::Localization texts(std::string(FIRE_CONTENT_DIR) + "/localization");
    platform::localization::Localization::SetShared(&texts);
    platform::engine::Culture::SetSystemLanguage("English");
    platform::engine::Culture::SetCurrent("en");
}

template <class Body>
void RunCalls(benchmark::State& state, Body&& body)
{
    UseEnglishTexts();
    const Values& v = TheValues();
    size_t longest = 0;
    long long allocations = 0;
    // The first texts load the localisation sheet; that is not a call's cost.
    for (int i = 0; i < 4 * kValues; ++i) benchmark::DoNotOptimize(body(v, i & 3, i & (kValues - 1)).data());
    for (auto _ : state) {
        const long long before = bench::Allocations();
        for (int i = 0; i < kCalls; ++i) {
            const int k = i & (kValues - 1);
            std::string text = body(v, i & 3, k);
            longest = std::max(longest, text.size());
            benchmark::DoNotOptimize(text.data());
        }
        allocations += bench::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
    state.counters["allocs_per_call"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<long long>(1, state.iterations()) * kCalls);
    state.counters["longest_text"] = static_cast<double>(longest);
    if (longest <= 15 && allocations != 0) state.SkipWithError("a text of at most 15 characters allocated");
}

void BM_Formats_MillionCalls(benchmark::State& state)
{
    RunCalls(state, [](const Values& v, int kind, int k) -> std::string {
        switch (kind) {
        case 0: return meta::Formats::ToNumberFormat(v.money[k]);
        case 1: return meta::Formats::ToNumberDeltaFormat(v.delta[k]);
        case 2: return meta::Formats::ToBonusPercentageFormat(v.fraction[k], false);
        default: return kernel::ExtensionsUtil::ToShortReadableTime(v.seconds[k], -1);
        }
    });
}
BENCHMARK(BM_Formats_MillionCalls)->Unit(benchmark::kMillisecond);

// The same shapes through fmt: grouped whole numbers, or three decimals and a unit letter; a signed
// number; a signed percentage with up to two decimals; the parts of a duration.
void BM_Baseline_FmtFormat_MillionCalls(benchmark::State& state)
{
    RunCalls(state, [](const Values& v, int kind, int k) -> std::string {
        switch (kind) {
        case 0: {
            const double value = std::floor(v.money[k]);
            if (value < 1e8) return fmt::format("{:L}", static_cast<long long>(value));
            double u = value / 1e6;
            int unit = 0;
            while (u >= 999.99999999 && unit < 39) {
                u /= 1000.0;
                ++unit;
            }
            return fmt::format("{:.3f}{}", static_cast<float>(u), "MBTqQsSoNd"[unit % 10]);
        }
        case 1: {
            const double value = std::floor(v.delta[k]);
            return value > 0 ? fmt::format("+{}", static_cast<long long>(value))
                             : fmt::format("{}", static_cast<long long>(value));
        }
        case 2: return fmt::format("{:+.2f}%", v.fraction[k] * 100.0f);
        default: {
            int s = static_cast<int>(std::floor(v.seconds[k]));
            const int d = s / 86400;
            s -= d * 86400;
            const int h = s / 3600;
            s -= h * 3600;
            const int m = s / 60;
            s -= m * 60;
            if (d > 0) return fmt::format("{}d {}h {}m {}s", d, h, m, s);
            if (h > 0) return fmt::format("{}h {}m {}s", h, m, s);
            if (m > 0) return fmt::format("{}m {}s", m, s);
            return fmt::format("{}s", s);
        }
        }
    });
}
BENCHMARK(BM_Baseline_FmtFormat_MillionCalls)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
