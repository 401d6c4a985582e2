// Generator price and production paths against hand-written loops of the same arithmetic.
//   BM_MultipleCost_Calculator  GetMultipleCost(1000) through the calculator (virtual GetCost, ports per level)
//   BM_MultipleCost_PlainLoop   the same formula and summation order in one loop (target: calculator <= 1.5x)
//   BM_MultipleCost_ClosedForm  the geometric sum, for reference
//   BM_Production_Calculators   GetProduction at every level of every generator of the balance
//   BM_Production_FlatArrays    the same formula from flat arrays (target: calculators <= 3x)

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/GeneratorStaticModel.h"
#include "game/idle/IdleGeneratorDefaultService.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game::generators::GeneratorCalculator;
using game::generators::GeneratorModel;
using game::generators::GeneratorStaticModel;

std::shared_ptr<GeneratorStaticModel> CostRecord()
{
    auto record = std::make_shared<GeneratorStaticModel>();
    record->id = "BENCH";
    record->maxLevel = 2000;
    record->buildCost = 5.0;
    record->baseCost = 10.0;
    record->growCost = 0.015;
    record->baseProduction = 10.0;
    record->growProduction = 0.5;
    // The two lists run in parallel: the multiplier at an index starts to count at the bonus level
    // with the same index.
    record->bonusLevels = {1, 10, 25, 50, 100, 200};
    record->bonusMultipliers = {1.f, 2.f, 2.f, 3.f, 3.f, 4.f};
    return record;
}

// One generator ready to calculate. The same service object fills both dependencies, and they are
// injected before the calculator is used. The unique_ptr makes a Calc movable but not copyable;
// when a vector of them grows, the model and the calculator stay where they are on the heap.
struct Calc {
    std::shared_ptr<game::idle::IdleGeneratorDefaultService> ports = std::make_shared<game::idle::IdleGeneratorDefaultService>();
    std::shared_ptr<GeneratorModel> model;
    std::unique_ptr<GeneratorCalculator> calculator;

    explicit Calc(std::shared_ptr<GeneratorStaticModel> record)
    {
        model = std::make_shared<GeneratorModel>(std::move(record));
        calculator = std::make_unique<GeneratorCalculator>(model);
        calculator->InjectDependencies(ports, ports);
    }
};

void BM_MultipleCost_Calculator(benchmark::State& state)
{
    Calc c(CostRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.calculator->GetMultipleCost(1000));
    }
}
BENCHMARK(BM_MultipleCost_Calculator);

void BM_MultipleCost_PlainLoop(benchmark::State& state)
{
    auto record = CostRecord();
    const double build = record->buildCost, base = record->baseCost, grow = record->growCost;
    float reduction = 0.f;
    for (auto _ : state) {
        // Makes the compiler treat the reduction as possibly changed, so that the factor (here 1 -
        // 0 = 1) is calculated in each iteration and not folded into a constant.
        benchmark::DoNotOptimize(reduction);
        const double factor = static_cast<double>(1.f - reduction);
        double sum = 0.0;
        for (int32_t level = 1; level <= 1000; ++level) {
            // Level 1 has the build price and the growth starts at level 2: 5, then 10 * 1.015 =
            // 10.15, then 10 * 1.015^2 = 10.30225, which makes 25.45225 for three levels.
            const double price = level < 2 ? build : base * std::pow(1.0 + grow, static_cast<double>(level) - 1.0);
            sum += price * factor;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MultipleCost_PlainLoop);

void BM_MultipleCost_ClosedForm(benchmark::State& state)
{
    auto record = CostRecord();
    double build = record->buildCost, base = record->baseCost, grow = record->growCost;
    for (auto _ : state) {
        // Hides the growth from the compiler, so that both the ratio and the power are worked out
        // in every iteration.
        benchmark::DoNotOptimize(grow);
        // The closed form divides by r - 1, so it needs a growth other than 0. For three levels
        // the exponent would be 2 and the sum 5 + 10.15 * 2.015 = 25.45225, the same as adding the
        // prices one by one.
        const double r = 1.0 + grow;
        // build (level 1) + base * (r + r^2 + ... + r^999)
        const double sum = build + base * r * (std::pow(r, 999.0) - 1.0) / (r - 1.0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MultipleCost_ClosedForm);

// The balance's generator records (content/gamedata), or a synthetic set of the same size when absent.
std::vector<std::shared_ptr<GeneratorStaticModel>> BalanceRecords()
{
    std::vector<std::shared_ptr<GeneratorStaticModel>> records;
#ifdef FIRE_CONTENT_DIR
    // A file that cannot be opened throws nothing here; the text just stays empty. A balance that
    // yields no records ends in the synthetic set below.
    std::ifstream file(std::string(FIRE_CONTENT_DIR) + "/gamedata/gamedata.json");
    std::stringstream text;
    text << file.rdbuf();
    try {
        platform::json::Value root = platform::json::Value::Parse(text.str());
        const platform::json::Value* data = root.Find("gameData");
        const platform::json::Value* generators = data ? data->Find("generators") : nullptr;
        if (generators != nullptr) {
            platform::json::OrderedMap<std::string, std::shared_ptr<GeneratorStaticModel>> map;
            platform::json::JsonSerializer().PopulateFrom(*generators, map);
            for (const auto& [id, record] : map) {
                // Null entries are dropped here because both production benchmarks dereference
                // every record.
                if (record) records.push_back(record);
            }
        }
    } catch (const std::exception&) {
        // Drops whatever was gathered before the failure, so that the synthetic set takes over
        // instead of a partial balance.
        records.clear();
    }
#endif
    if (records.empty()) {
        for (int i = 0; i < 66; ++i) {
            auto record = CostRecord();
            record->id = "SYNTH_" + std::to_string(i);
            // The highest levels run from 100 to 100 + 5 * 65 = 425, 17325 in all. Each record is
            // a new object, so changing its id and level leaves the others alone.
            record->maxLevel = 100 + 5 * i;
            records.push_back(record);
        }
    }
    return records;
}

void BM_Production_Calculators(benchmark::State& state)
{
    std::vector<Calc> calcs;
    for (const auto& record : BalanceRecords()) calcs.emplace_back(record);
    int64_t levels = 0;
    // Sums the highest levels only, while the timed loop also asks for level 0. The calls per
    // iteration are therefore this number plus one for each generator: 17325 + 66 = 17391 for the
    // synthetic set.
    for (const Calc& c : calcs) levels += c.model->generatorStaticModel->maxLevel;
    for (auto _ : state) {
        double sum = 0.0;
        for (const Calc& c : calcs) {
            const int32_t maxLevel = c.model->generatorStaticModel->maxLevel;
            for (int32_t level = 0; level <= maxLevel; ++level) sum += c.calculator->GetProduction(level);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["levels"] = static_cast<double>(levels);
    state.counters["generators"] = static_cast<double>(calcs.size());
}
BENCHMARK(BM_Production_Calculators);

void BM_Production_FlatArrays(benchmark::State& state)
{
    // The values are copied out of the records, so that the timed loop follows no pointer to a
    // record and makes no virtual call.
    struct Flat {
        double baseProduction, growProduction;
        int32_t maxLevel;
        std::vector<int32_t> levels;
        std::vector<float> multipliers;
    };
    std::vector<Flat> flats;
    for (const auto& r : BalanceRecords()) {
        flats.push_back({r->baseProduction, r->growProduction, r->maxLevel, r->bonusLevels, r->bonusMultipliers});
    }
    float bonus = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bonus);
        double sum = 0.0;
        for (const Flat& f : flats) {
            const int n = static_cast<int>(f.levels.size());
            const int m = static_cast<int>(f.multipliers.size());
            for (int32_t level = 0; level <= f.maxLevel; ++level) {
                if (level == 0) continue;
                int tier = 0;
                // Finds the last bonus level reached. The list has to ascend, since the search
                // stops at the first level above the current one. Level 30 passes 1, 10 and 25 and
                // stops at 50, which gives tier 2. When none is reached, the tier stays 0 and the
                // first multiplier still applies.
                for (int i = 0; i < n && f.levels[i] <= level; ++i) tier = i;
                float t = 1.f;
                // Multiplies all tiers up to the one reached: 1 * 2 * 2 = 4 at level 30. When
                // there are fewer multipliers than bonus levels, the last one is repeated; with
                // none at all the product is 0, and the list is not indexed.
                for (int i = 0; i <= tier; ++i) t *= m == 0 ? 0.f : f.multipliers[std::min(i, m - 1)];
                // Production grows linearly from level 1, where the bracket is exactly 1. Level 30
                // gives 10 * (0.5 * 29 + 1) = 155, times the tiers' 4 is 620, and the bonus of 0
                // leaves it there.
                sum += f.baseProduction * (f.growProduction * (level - 1.0) + 1.0) * static_cast<double>(t) *
                       static_cast<double>(1.f + bonus);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Production_FlatArrays);

} // namespace

BENCHMARK_MAIN();
