// The buildings events dispatcher's check over 1,000 registered buildings, none changing, beside a plain
// loop over the same 1,000 records doing the same per-building work: one hash lookup of the id and the
// flag comparisons, and the flag written back. Also the heap allocations of steady ticks, with and
// without a check.
#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"

#include "coresystems/buildings/Building.h"
#include "coresystems/buildings/BuildingsEventsDispatcher.h"
#include "kernel/messaging/MessageBus.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kBuildings = 1000;

struct City {
    City()
    {
        for (int i = 0; i < kBuildings; ++i) {
            auto record = std::make_shared<coresystems::Building::DynamicModel>();
            record->id = fmt::format("building_{:04}", i);
            record->level = i % 5;
            records.push_back(record);
            registry->Register(record->id, std::make_shared<coresystems::Building>(nullptr, record));
            history.emplace(record->id, false);
        }
        registry->ResolvePending();
        dispatcher.SetServices(registry, bus, nullptr);
        dispatcher.Initialize();
        dispatcher.Enable();
    }
    std::shared_ptr<server::gamedata::BuildingWarehouse> registry = std::make_shared<server::gamedata::BuildingWarehouse>();
    std::shared_ptr<kernel::MessageBus> bus = std::make_shared<kernel::MessageBus>();
    coresystems::BuildingsEventsDispatcher dispatcher;
    std::vector<std::shared_ptr<coresystems::Building::DynamicModel>> records;
    std::unordered_map<std::string, bool> history;
    long long events = 0;
};

// The same decisions per record as a check that finds nothing changed.
void PlainCheck(City& city)
{
    for (const auto& record : city.records) {
        auto it = city.history.find(record->id);
        const bool isBuilding = record->bIsBuilding != 0;
        if (it == city.history.end()) {
            ++city.events;
            continue;
        }
        if (it->second && !isBuilding) ++city.events;
        else if (isBuilding) ++city.events;
        it->second = isBuilding;
    }
    benchmark::DoNotOptimize(city.events);
}

void BM_DispatcherCheck(benchmark::State& state)
{
    City city;
    city.dispatcher.checkCycle = 0.0f;   // every tick checks
    bench::SideBySide(state, [&] { city.dispatcher.Tick(0.016f); }, [&] { PlainCheck(city); });
    state.counters["buildings"] = kBuildings;
}
BENCHMARK(BM_DispatcherCheck)->Unit(benchmark::kMicrosecond);

// Heap allocations per steady tick: one second of 60 ticks holds one check.
void BM_DispatcherSteadyTicks(benchmark::State& state)
{
    City city;
    for (int i = 0; i < 120; ++i) city.dispatcher.Tick(1.0f / 60.0f);   // warm: the check's buffers are sized
    long long ticks = 0;
    long long checkTicks = 0;
    long long allocationsInChecks = 0;
    long long allocationsElsewhere = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            const long long before = bench::Allocations();
            const auto checksBefore = city.dispatcher.CheckCount();
            city.dispatcher.Tick(1.0f / 60.0f);
            const long long made = bench::Allocations() - before;
            ++ticks;
            if (city.dispatcher.CheckCount() != checksBefore) {
                ++checkTicks;
                allocationsInChecks += made;
            } else {
                allocationsElsewhere += made;
            }
        }
    }
    state.counters["check_ticks"] = static_cast<double>(checkTicks);
    state.counters["allocs_per_tick_with_check"] = checkTicks ? static_cast<double>(allocationsInChecks) / checkTicks : 0.0;
    state.counters["allocs_per_tick_without_check"] =
        static_cast<double>(allocationsElsewhere) / static_cast<double>(ticks - checkTicks);
}
BENCHMARK(BM_DispatcherSteadyTicks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
