// The city-building screen's per-frame pass over 200 buildings (50 under construction and not due, 20
// boosted, one selected), beside a plain loop doing the same due and boost checks on the same rule
// records and formatting the time line into a fixed buffer.
#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "coresystems/buildings/Building.h"
#include "coresystems/rules/BuildingsController.h"
#include "coresystems/systems/BuildingSystem.h"
#include "devtools/samples/citybuilding/CityBuildingMenu.h"
#include "game/FireTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ornavik::buildings::BuildingDynamicModel;
using ornavik::buildings::BuildingStaticModel;

constexpr int kBuildings = 200;
constexpr int kUnderConstruction = 50;
constexpr int kBoosted = 20;
// The clock moves a second a frame, so constructions and boosts last far longer than any run's frames:
// the measured frames stay the steady ones, none finishing (a day ran out within a long run, and its 50
// finishes, with their operations and allocations, landed among the timed frames).
constexpr int kSteadySeconds = 100'000'000;

struct Amounts final : ornavik::buildings::IResourceAmounts {
    std::map<std::string, int32_t> held{{"gems", 1000000}};
    int32_t Get(const std::string& r) override
    {
        auto it = held.find(r);
        return it == held.end() ? 0 : it->second;
    }
    void Add(const std::string& r, int32_t amount) override
    {
        if (auto it = held.find(r); it != held.end()) it->second += amount;
    }
};

std::shared_ptr<BuildingStaticModel> Template(const std::string& id, int duration)
{
    auto t = std::make_shared<BuildingStaticModel>();
    t->id = id;
    t->worker_required = "none";
    t->build_resource_1 = {"none", "none"};
    t->build_cost_1 = {0, 0};
    t->build_resource_2 = {"none", "none"};
    t->build_cost_2 = {0, 0};
    t->build_duration = {duration, duration};
    t->experience_reward = {0, 0};
    t->main_building_requeriment = {0, 0};
    t->max_per_main_building_level = {kBuildings + 1};
    t->resource_produced = {"gold", "gold"};
    t->resource_production = {10, 10};
    t->resource_storage = {100, 100};
    t->boost_cost = {1, 1};
    t->boost_duration = kSteadySeconds;
    t->boost_factor = 2.0;
    return t;
}

// The screen over a building system with no server: the idle ones built instantly, the boosted ones
// boosted, the rest under construction for longer than any run.
struct Screen {
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamicModel = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<coresystems::BuildingSystem> system = std::make_shared<coresystems::BuildingSystem>();
    devtools::samples::CityBuildingMenu* menu = nullptr;
    int32_t now = 1'000'000;

    Screen()
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        platform::engine::Log::SetEnabled(false);
        staticModel->SetBuilding("MAIN_BUILDING", Template("MAIN_BUILDING", 0));
        staticModel->SetBuilding("INSTANT", Template("INSTANT", 0));
        staticModel->SetBuilding("SLOW", Template("SLOW", kSteadySeconds));
        system->SetServices(std::make_shared<ornavik::buildings::BuildingsController>(), staticModel, dynamicModel,
                            std::make_shared<server::gamedata::BuildingWarehouse>(),
                            std::make_shared<server::gamedata::CharacterWarehouse>(), std::make_shared<Amounts>(),
                            [this] { return now; });
        system->Init();
        // The main building is one of the 200, idle.
        system->Create("MAIN_BUILDING", "MAIN_BUILDING", false);
        for (int i = 0; i + 1 < kBuildings; ++i) {
            const std::string id = "B" + std::to_string(i);
            if (i < kUnderConstruction) system->Create(id, "SLOW", false);
            else system->CreateInstantly(id, "INSTANT", false);
            if (i >= kUnderConstruction && i < kUnderConstruction + kBoosted) system->BoostProduction(id);
        }
        auto* object = platform::engine::GameObject::Create("CityBuildingMenu");
        platform::ui::RectTransform::Of(*object);
        auto* label = platform::engine::GameObject::Create("TimeLeftLabel", object->transform())->AddComponent<platform::ui::Text>();
        menu = object->AddComponent<devtools::samples::CityBuildingMenu>();
        menu->timeLeftLabel = label;
        menu->SetServices(system, staticModel, nullptr);
        if (system->buildings.size() > 1) menu->SetSelectedBuilding(system->buildings[1]);
        menu->Update();
    }
    ~Screen()
    {
        app->Quit();
        app.reset();
        platform::engine::Log::SetEnabled(true);
    }
};

void BM_CityBuildingMenuFrame(benchmark::State& state)
{
    Screen s;
    if (s.system->buildings.size() != static_cast<size_t>(kBuildings)) {
        state.SkipWithError("the buildings were not made");
        return;
    }
    for (int i = 0; i < 10; ++i) {
        ++s.now;
        s.menu->Update();
    }
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        ++s.now;
        s.menu->Update();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
    state.counters["buildings"] = static_cast<double>(s.system->buildings.size());
    int building = 0;
    for (const auto& b : s.system->buildings) building += b->IsBuilding() ? 1 : 0;
    state.counters["still_building"] = building;
}
BENCHMARK(BM_CityBuildingMenuFrame)->Unit(benchmark::kMicrosecond);

// The same checks on the same rule records: due constructions and running boosts, and the selected
// building's line written into a fixed buffer.
struct PlainFrame {
    Screen& s;
    std::vector<std::shared_ptr<BuildingDynamicModel>> records;
    std::vector<std::shared_ptr<BuildingStaticModel>> templates;
    char line[96] = {};

    explicit PlainFrame(Screen& screen) : s(screen)
    {
        for (const auto& b : s.system->buildings) {
            records.push_back(s.dynamicModel->GetBuilding(b->Id()));
            templates.push_back(s.staticModel->GetBuilding(records.back()->templateId));
        }
    }
    void operator()()
    {
        int finished = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const BuildingDynamicModel& d = *records[i];
            const BuildingStaticModel& t = *templates[i];
            if (d.bIsBuilding) {
                const int next = d.level + 1 < static_cast<int>(t.build_duration.size()) ? d.level + 1 : d.level;
                if (s.now - d.startBuildTime >= t.build_duration[static_cast<size_t>(next < 0 ? 0 : next)]) ++finished;
            } else if (d.bIsBoosted && s.now - d.boostStartTime >= t.boost_duration) {
                ++finished;
            }
        }
        const BuildingDynamicModel& selected = *records[1];
        const int left = templates[1]->build_duration[0] - (s.now - selected.startBuildTime);
        std::snprintf(line, sizeof line, "BUILD TIME LEFT: %ds, BOOST TIME LEFT: %ds", left, 0);
        benchmark::DoNotOptimize(finished);
        benchmark::DoNotOptimize(line);
    }
};

void BM_PlainCityBuildingFrame(benchmark::State& state)
{
    Screen s;
    if (s.system->buildings.size() != static_cast<size_t>(kBuildings)) {
        state.SkipWithError("the buildings were not made");
        return;
    }
    PlainFrame plain(s);
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        ++s.now;
        plain();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_PlainCityBuildingFrame)->Unit(benchmark::kMicrosecond);

// The two frames one after the other in each iteration, timed apart, so the ratio is taken under the
// same load (the machine is shared: apart, the two can see different loads).
void BM_CityBuildingSideBySide(benchmark::State& state)
{
    Screen s;
    if (s.system->buildings.size() != static_cast<size_t>(kBuildings)) {
        state.SkipWithError("the buildings were not made");
        return;
    }
    PlainFrame plain(s);
    for (int i = 0; i < 10; ++i) {
        ++s.now;
        s.menu->Update();
    }
    bench::SideBySide(
        state,
        [&] {
            ++s.now;
            s.menu->Update();
        },
        [&] { plain(); });
}
BENCHMARK(BM_CityBuildingSideBySide)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
