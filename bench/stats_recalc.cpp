// A character's MAX_HP recalculated over 50 modifiers, beside a plain loop doing the same arithmetic; and the
// steady reads of a stat.
#include "bench/support/CountingAllocator.h"
#include "coresystems/characters/Character.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace coresystems;
using V = EStatValueType;

// Times the character's MAX_HP update against hand-written arithmetic. Setup fills the stat's two
// modifier lists and mirrors them as plain kind/value records, so both sides work from the same 50
// inputs. BM_StatRecalc changes the Character layer, reads the total back and finally compares it
// with PlainRecalc; BM_PlainRecalcBaseline times PlainRecalc alone, and BM_StatReads times lookups
// with no change between them. Allocation counts start only after Setup is built.
struct Plain {
    StatModifierKind kind;
    float value;
};

StatModifierPtr Make(StatModifierKind kind, float value, V layer)
{
    switch (kind) {
    case StatModifierKind::Add: return std::make_shared<AddStatModifier>(StatType::MAX_HP(), "", value, false, layer);
    case StatModifierKind::Multiply: return std::make_shared<MultiplyStatModifier>(StatType::MAX_HP(), "", value, false, layer);
    case StatModifierKind::Percentage: return std::make_shared<PercentageStatModifier>(StatType::MAX_HP(), "", value, false, layer);
    default: return std::make_shared<RoundedPercentageStatModifier>(StatType::MAX_HP(), "", value, false, layer);
    }
}

struct Setup {
    std::shared_ptr<Character> character;
    std::vector<Plain> equipped;
    std::vector<Plain> modified;
    float seen = 0;
    platform::reactive::Subscription subscription;

    explicit Setup(bool subscribe)
    {
        auto t = std::make_shared<CharacterStaticModel>();
        t->hp = {100, 500};
        t->hp_curve = "c";
        t->max_level = 10;
        character = std::make_shared<Character>(t, std::make_shared<CharacterDynamicModel>(), Character::Curves{{"c", {0.5f}}},
                                                Character::Inventories{});
        const StatModifierKind kinds[] = {StatModifierKind::Add, StatModifierKind::Multiply, StatModifierKind::Percentage,
                                          StatModifierKind::RoundedPercentage};
        // Seven Add modifiers and six of each other kind go into each layer. For i = 9 the kind is
        // Multiply and the value 0.01 * 4 = 0.04; for i = 6 it is Percentage with 6.
        for (int i = 0; i < 25; ++i) {
            const StatModifierKind kind = kinds[i % 4];
            const float value = kind == StatModifierKind::Multiply ? 0.01f * static_cast<float>(i % 5) : static_cast<float>(i % 7);
            character->MAX_HP->equippedModifiers.push_back(Make(kind, value, V::Equipped));
            character->MAX_HP->modifiers.push_back(Make(kind, value, V::Modified));
            // The mirror keeps the order of the stat's lists: float sums depend on order, and
            // BM_StatRecalc compares the totals exactly.
            equipped.push_back({kind, value});
            modified.push_back({kind, value});
        }
        // The callback keeps this Setup's address, so a subscribed Setup must stay where it was
        // constructed.
        if (subscribe) subscription = character->MAX_HP->SubscribeOnValueChange()->Subscribe([this](const float& v) { seen = v; });
    }
};

// The same layers by hand.
float PlainRecalc(float base, const std::vector<Plain>& equipped, const std::vector<Plain>& modified)
{
    // Each term is taken from base, not from the running sum, so percentages do not compound. With
    // base 100 the first five modifiers add 0, 1, 2, 3 and 4, giving 110.
    float eq = base;
    for (const auto& m : equipped) {
        switch (m.kind) {
        case StatModifierKind::Add: eq += m.value; break;
        case StatModifierKind::Multiply: eq += base * m.value; break;
        case StatModifierKind::Percentage: eq += base * (m.value / 100.0f); break;
        // Rounds each contribution by itself, not the total: 3 percent of 101 is 3.03 and adds 3.
        default: eq += std::nearbyint(base * (m.value / 100.0f)); break;
        }
    }
    // The second layer starts from the finished first one, and its multipliers and percentages are
    // shares of eq, not of base.
    float mod = eq;
    for (const auto& m : modified) {
        switch (m.kind) {
        case StatModifierKind::Add: mod += m.value; break;
        case StatModifierKind::Multiply: mod += eq * m.value; break;
        case StatModifierKind::Percentage: mod += eq * (m.value / 100.0f); break;
        default: mod += std::nearbyint(eq * (m.value / 100.0f)); break;
        }
    }
    return mod;
}

void BM_StatRecalc(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    float base = 100;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // Alternates 101 and 100 so that every SetValue brings a new value.
        base = base == 100 ? 101 : 100;
        s.character->MAX_HP->SetValue(V::Character, base);
        benchmark::DoNotOptimize(s.character->MAX_HP->GetCurrentValue());
    }
    state.counters["allocs/recalc"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    // Exact float equality, checked once for the last base set; a mismatch marks the run as an
    // error.
    if (PlainRecalc(base, s.equipped, s.modified) != s.character->MAX_HP->GetCurrentValue()) state.SkipWithError("results differ");
}
BENCHMARK(BM_StatRecalc)->Arg(1)->Arg(0);

void BM_PlainRecalcBaseline(benchmark::State& state)
{
    Setup s(false);
    float seen = 0;
    // Stands in for the stat's subscriber, so the baseline pays for an indirect call too.
    std::function<void(float)> subscriber = [&seen](float v) { seen = v; };
    float base = 100;
    for (auto _ : state) {
        base = base == 100 ? 101 : 100;
        benchmark::DoNotOptimize(base);
        const float value = PlainRecalc(base, s.equipped, s.modified);
        subscriber(value);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_PlainRecalcBaseline);

void BM_StatReads(benchmark::State& state)
{
    Setup s(true);
    const IStatPtr& stat = s.character->GetStat(StatType::MAX_HP());
    const long long before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.character->GetStatValue(StatType::MAX_HP()));
        benchmark::DoNotOptimize(stat->GetCurrentValue());
        benchmark::DoNotOptimize(s.character->Stats().GetStat(StatType::HP()).get());
    }
    // One iteration makes three lookups, so the figure covers the three together.
    state.counters["allocs/read"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StatReads);

} // namespace

BENCHMARK_MAIN();
