// The vehicles' path repair: ProcessPath on 50-, 100- and 200-point paths found by the road search on
// generated 10 x 10 and 30 x 30 crossroad grids, beside copying the same points into a reserved
// vector. The ratio should not grow with the path's length (no quadratic step). On one grid every length
// is a cut of the same found path, so the length is all that changes between them; the longest road path
// of a 10 x 10 grid holds about 60 points, so that grid runs the 50-point cut only. The copy costs little
// more than the clock's own reading at these sizes (BM_ClockFloor times that reading), so the ratio climbs
// as the copy's share of the reading shrinks; each side's time per point is reported as well, and a
// repair without a quadratic step keeps its own flat.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/CrossroadsConnection.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/vehicles/VehicleController.h"
#include "scene/vehicles/VehicleTrafficSubController.h"
#include "support/SideBySide.h"

namespace {

using scene::traffic::Crossroad;
using scene::traffic::CrossroadsConnection;
using scene::traffic::TrafficAreaController;

class OneArea final : public scene::ITrafficSettings {
public:
    TrafficAreaController* area = nullptr;
    TrafficAreaController* GetCarTrafficController(int) const override { return area; }
    TrafficAreaController* GetPeopleTrafficController(int) const override { return nullptr; }
};

struct Grid {
    std::unique_ptr<platform::engine::Application> app;
    platform::pathfinding::PathfindingSystem* system = nullptr;
    std::shared_ptr<OneArea> settings = std::make_shared<OneArea>();
    std::shared_ptr<scene::VehicleController> vehicle;
    std::shared_ptr<scene::VehicleTrafficSubController> traffic;

    explicit Grid(int size)
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.sequentialJobs = true;
        options.dataFolder =
            (std::filesystem::temp_directory_path() / ("bench_repair_" + std::to_string(::getpid()))).string();
        app = std::make_unique<platform::engine::Application>(options);
        platform::engine::Log::SetEnabled(false);
        system = platform::engine::GameObject::Create("Pathfinding")
                     ->AddComponent<platform::pathfinding::PathfindingSystem>();
        auto* areaObject = platform::engine::GameObject::Create("Cars");
        areaObject->SetActive(false);
        auto* area = areaObject->AddComponent<TrafficAreaController>();
        area->settings.graphName = "CARS";
        std::vector<Crossroad*> grid;
        for (int z = 0; z < size; ++z)
            for (int x = 0; x < size; ++x) {
                auto* object = platform::engine::GameObject::Create("Crossroad", &areaObject->GetTransform());
                object->GetTransform().SetPosition({10.0f * x, 0, 10.0f * z});
                grid.push_back(object->AddComponent<Crossroad>());
            }
        auto link = [&](int a, int b) {
            CrossroadsConnection c;
            c.origin = platform::engine::Handle<Crossroad>::From(grid[a]);
            c.target = platform::engine::Handle<Crossroad>::From(grid[b]);
            grid[a]->outConnections.push_back(c);
            grid[b]->inConnections.push_back(c);
        };
        for (int z = 0; z < size; ++z)
            for (int x = 0; x < size; ++x) {
                const int i = z * size + x;
                if (x + 1 < size) {
                    link(i, i + 1);
                    link(i + 1, i);
                }
                if (z + 1 < size) {
                    link(i, i + size);
                    link(i + size, i);
                }
            }
        area->initializeOnStart = false;
        area->refreshOnStart = false;
        areaObject->SetActive(true);
        app->Step(1.0f / 60);
        area->Initialize();
        settings->area = area;
        vehicle = std::make_shared<scene::VehicleController>(
            std::make_shared<scene::VehicleModel>(1, scene::eVehicleType::Truck));
        traffic = std::make_shared<scene::VehicleTrafficSubController>(vehicle.get());
        traffic->SetTrafficSettings(settings);
    }
    ~Grid() { std::filesystem::remove_all(app->Facts().persistentDataPath); }

    // The first `points` points of the longest path the road search finds between the same 200 pairs
    // of random places on the grid's roads, with a destination 3 off its last lane; empty when that path
    // is shorter.
    std::vector<glm::vec3> PathOf(size_t points, glm::vec3& end)
    {
        const float span = 10.0f * static_cast<float>(static_cast<int>(std::sqrt(settings->area->crossroads.size())) - 1);
        platform::engine::Random random(5);
        std::vector<glm::vec3> longest;
        for (int attempt = 0; attempt < 200; ++attempt) {
            const glm::vec3 from{random.Range(0.0f, span), 0, random.Range(0.0f, span)};
            const glm::vec3 to{random.Range(0.0f, span), 0, random.Range(0.0f, span)};
            platform::pathfinding::Path path;
            system->Search(from, to, settings->area->Mask(), path);
            if (!path.error && path.vectorPath.size() > longest.size()) longest = path.vectorPath;
        }
        if (longest.size() < points) return {};
        longest.resize(points);
        end = longest.back() + glm::vec3(3, 0, 3);
        return longest;
    }
};

void BM_ProcessPath(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const size_t points = static_cast<size_t>(state.range(1));
    Grid grid(size);
    glm::vec3 end(0.0f);
    const std::vector<glm::vec3> found = grid.PathOf(points, end);
    if (found.empty()) {
        state.SkipWithError("no path of that length on this grid");
        return;
    }
    std::vector<glm::vec3> repaired;
    std::vector<glm::vec3> copied;
    repaired.reserve(points + 16);
    copied.reserve(points + 16);
    bench::SideBySide(
        state,
        [&] {
            repaired.assign(found.begin(), found.end());
            grid.traffic->ProcessPath(repaired, end, grid.settings->area);
            benchmark::DoNotOptimize(repaired.data());
        },
        [&] {
            copied.assign(found.begin(), found.end());
            benchmark::DoNotOptimize(copied.data());
        });
    state.counters["points_in"] = static_cast<double>(found.size());
    state.counters["points_out"] = static_cast<double>(repaired.size());
    const double perPoint = 1000.0 / static_cast<double>(found.size());
    state.counters["subject_ns/point"] = state.counters["subject_us"] * perPoint;
    state.counters["baseline_ns/point"] = state.counters["baseline_us"] * perPoint;
}
BENCHMARK(BM_ProcessPath)
    ->Args({10, 50})
    ->Args({30, 50})
    ->Args({30, 100})
    ->Args({30, 200})
    ->Unit(benchmark::kMicrosecond);

// The floor under both sides' times: the clock read around a region that does nothing.
void BM_ClockFloor(benchmark::State& state)
{
    bench::SideBySide(state, [] {}, [] {});
}
BENCHMARK(BM_ClockFloor)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
