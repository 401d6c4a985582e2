// The rule layer's own cost on its hot path: produce and collect on 10,000 buildings of one
// produce-when-full template, against a plain loop doing the same arithmetic on the same kind of maps.
#include "coresystems/rules/BuildingsController.h"
#include "coresystems/rules/RuleMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ornavik::buildings::BuildingDynamicModel;
using ornavik::buildings::BuildingsController;
using ornavik::buildings::BuildingStaticModel;

constexpr int kBuildings = 10000;

// Each list has one entry, so it describes a single level: 7 gold per hour, storage for 1,000 and
// a boost that doubles the rate for 600 seconds.
std::shared_ptr<BuildingStaticModel> Template()
{
    auto t = std::make_shared<BuildingStaticModel>();
    t->id = "FARM";
    t->worker_required = "none";
    t->build_resource_1 = {"none"};
    t->build_cost_1 = {0};
    t->build_resource_2 = {"none"};
    t->build_cost_2 = {0};
    t->build_duration = {0};
    t->experience_reward = {0};
    // One more than the number of buildings created, so the limit leaves room for all of them.
    t->max_per_main_building_level = {kBuildings + 1};
    t->resource_produced = {"gold"};
    t->resource_production = {7};
    t->resource_storage = {1000};
    t->boost_cost = {1};
    t->boost_duration = 600;
    t->boost_factor = 2.0;
    t->produce_when_full = true;
    return t;
}

std::vector<std::string> Ids()
{
    std::vector<std::string> ids;
    for (int i = 0; i < kBuildings; ++i)
        ids.push_back("B" + std::to_string(i));
    return ids;
}

void BM_RulesProduceAndCollect(benchmark::State& state)
{
    BuildingsController c;
    c.SetTemplates({Template()});
    const auto ids = Ids();
    std::vector<std::shared_ptr<BuildingDynamicModel>> data;
    for (const auto& id : ids) {
        auto d = std::make_shared<BuildingDynamicModel>();
        d->id = id;
        d->templateId = "FARM";
        data.push_back(d);
    }
    c.SetData(data);
    int32_t now = 0;
    for (auto _ : state) {
        // Half an hour at 7 per hour gives 3.5 units, so every pass yields whole units and leaves
        // a fraction to be carried, which keeps the rounding part of the rule busy.
        now += 1800;
        c.UpdateTime(now);
        int64_t total = 0;
        for (const auto& id : ids) {
            // Producing comes first, so the collection that follows has something to take and the
            // storage is emptied again before the next pass.
            total += c.ProduceResources(id);
            total += c.CollectResources(id);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kBuildings);
}
BENCHMARK(BM_RulesProduceAndCollect)->Unit(benchmark::kMillisecond);

void BM_PlainProduceAndCollect(benchmark::State& state)
{
    ornavik::RuleMap<std::shared_ptr<BuildingStaticModel>> templates;
    ornavik::RuleMap<std::shared_ptr<BuildingDynamicModel>> records;
    ornavik::RuleMap<int32_t> amounts;
    templates.Set("FARM", Template());
    const auto ids = Ids();
    for (const auto& id : ids) {
        auto d = std::make_shared<BuildingDynamicModel>();
        d->id = id;
        d->templateId = "FARM";
        records.Set(id, d);
    }
    int32_t now = 0;
    for (auto _ : state) {
        now += 1800;
        int64_t total = 0;
        for (const auto& id : ids) {
            // Dereferenced without a check: every id was stored above and each record names the
            // one template that exists.
            BuildingDynamicModel& d = **records.Find(id);
            const BuildingStaticModel& t = **templates.Find(d.templateId);
            const double rate = t.resource_production[0];
            const double regular = ((static_cast<double>(now) - d.lastProductionTime) / 3600.0) * rate;
            // Summed in 64 bits, so a late start time plus the duration cannot overflow.
            const int64_t end = static_cast<int64_t>(d.boostStartTime) + t.boost_duration;
            double boost = 0.0;
            if (d.lastProductionTime < end) {
                // The boosted stretch runs from the later start to the earlier end. With a boost
                // starting at 0, production last at 0 and now at 1800, the overlap is 600 seconds
                // and adds 600 / 3600 * 7, about 1.17 units. A boost that starts after now gives a
                // negative overlap and adds nothing.
                const int64_t overlap = std::min<int64_t>(now, end) - std::max<int64_t>(d.boostStartTime, d.lastProductionTime);
                if (overlap > 0)
                    boost = (t.boost_factor - 1.0) * ((static_cast<double>(overlap) / 3600.0) * rate);
            }
            const double p = regular + boost;
            // Whole units only, and no more than the storage still has room for.
            const int32_t r = static_cast<int32_t>(
                std::min(std::floor(p), static_cast<double>(t.resource_storage[0] - d.storedResources)));
            d.storedResources += r;
            const double secondsPerUnit = std::ceil(1.0 / (rate / 3600.0));
            // Puts the time back by the part not yet paid out. With 3.5 units due, 3 are stored;
            // one unit takes ceil(514.3) = 515 seconds, so the remaining half moves the time back
            // by 257 seconds.
            d.lastProductionTime = static_cast<int32_t>(now - std::floor((p - r) * secondsPerUnit));
            const int32_t collected = d.storedResources;
            d.storedResources = 0;
            amounts[t.resource_produced[0]] += collected;
            // Emptying a full storage starts the clock afresh at now and drops the carried part.
            if (collected >= t.resource_storage[0])
                d.lastProductionTime = now;
            total += r + collected;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kBuildings);
}
BENCHMARK(BM_PlainProduceAndCollect)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
