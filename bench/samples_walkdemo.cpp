// The walk demo's frame (WalkDemoController::Update: its key checks, then its own walk system's
// EndJob + ProcessEvents + StartJob) with 2,500 test walkers on long straight legs, sequential and on
// the worker pool, beside the same walk system stepped bare over the same walkers. The two run in
// turns within each iteration, so a shared machine's load weighs on both alike; the ratio of their
// summed times is the figure to hold to. Frames in which a walker finished a leg (and so turned)
// are counted apart, since their events cost what the turn asks for, not what the frame does.

#include "bench/support/CountingAllocator.h"
#include "devtools/samples/walk/WalkDemoController.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "devtools/samples/walk/WalkTestUnitController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using devtools::samples::WalkDemoController;
using devtools::samples::WalkTestUnit;
using devtools::samples::WalkTestUnitController;
using platform::engine::GameObject;

constexpr int kUnits = 2500;
constexpr float kFrame = 1.0f / 60.0f;

struct Demo {
    std::unique_ptr<platform::engine::Application> app;
    WalkDemoController* demo = nullptr;

    Demo(bool sequential)
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.sequentialJobs = sequential;
        options.dataFolder =
            (std::filesystem::temp_directory_path() / ("bench_walkdemo_" + std::to_string(::getpid()))).string();
        app = std::make_unique<platform::engine::Application>(options);
        platform::engine::Log::SetEnabled(false);

        // The unit template as the sample's content has it.
        GameObject* prefab = GameObject::Create("WalkTestUnit");
        prefab->SetActive(false);
        prefab->AddComponent<platform::pathfinding::PathRequester>();
        auto* mesh = prefab->AddComponent<platform::engine::MeshRenderer>();
        auto* unit = prefab->AddComponent<WalkTestUnit>();
        unit->_meshRenderer = mesh;
        auto* controller = prefab->AddComponent<WalkTestUnitController>();
        controller->unit = unit;
        GameObject* units = GameObject::Create("Units");
        demo = GameObject::Create("Demo")->AddComponent<WalkDemoController>();
        demo->unitPrefab.path = "Samples/WalkTestUnit";
        demo->unitPrefab.root = prefab;
        demo->unitsContainer = units->transform();
        app->Step(kFrame);

        // Long straight legs: each walker crosses a few kilometres in a handful of turns, so nearly
        // every frame is a plain step of 2,500 moving walkers.
        platform::engine::Random random(7);
        for (int i = 0; i < kUnits; ++i) {
            demo->SpawnCharacter();
            WalkTestUnitController* c = demo->latest();
            WalkTestUnit* u = c->unit.get();
            u->SetSpeed(random.Range(1.0f, 3.0f));
            const glm::vec3 start(random.Range(-100.0f, 100.0f), 0.0f, random.Range(-100.0f, 100.0f));
            std::vector<glm::vec3> path{start};
            for (int k = 0; k < 4; ++k)
                path.push_back(path.back() + glm::vec3(random.Range(-1.0f, 1.0f) * 2000.0f, 0.0f,
                                                       random.Range(-1.0f, 1.0f) * 2000.0f));
            u->SetPosition(start);
            c->walkController()->MoveWithPath(path);
        }
        for (int f = 0; f < 120; ++f) Frame();
    }
    ~Demo()
    {
        demo->walkSystem().EndJob();
        std::filesystem::remove_all(app->Facts().persistentDataPath);
    }
    // The demo's own frame, as the engine's update calls it.
    void Frame() { demo->Update(); }
    // The same walk system stepped bare.
    void Bare()
    {
        scene::UnitWalkSystem& system = demo->walkSystem();
        system.EndJob();
        system.ProcessEvents();
        system.StartJob(kFrame);
    }
    int Active() const { return demo->walkSystem().ActiveUnitCount(); }
    // Whether any walker's segment changed since the last call: a leg was finished and a turn taken.
    bool Turned()
    {
        bool turned = false;
        starts.resize(kUnits, 0.0);
        for (int i = 0; i < kUnits; ++i) {
            const double start = demo->walkSystem().GetSegment(i).StartTime;
            turned = turned || start != starts[static_cast<size_t>(i)];
            starts[static_cast<size_t>(i)] = start;
        }
        return turned;
    }
    std::vector<double> starts;
};

void Run(benchmark::State& state, bool sequential)
{
    Demo d(sequential);
    d.Turned();
    using Clock = std::chrono::steady_clock;
    Clock::duration frame{}, bare{};
    long long steady = 0, turning = 0, steadyAllocations = 0;
    const int syncs = d.demo->walkSystem().ImplicitSyncCount();
    for (auto _ : state) {
        const long long allocations = bench::Allocations();
        const auto a = Clock::now();
        d.Frame();
        const auto b = Clock::now();
        d.Bare();
        const auto c = Clock::now();
        const long long made = bench::Allocations() - allocations;
        state.PauseTiming();
        if (d.Turned()) {
            ++turning;
        } else {
            ++steady;
            frame += b - a;
            bare += c - b;
            steadyAllocations += made;
        }
        state.ResumeTiming();
    }
    d.demo->walkSystem().EndJob();
    const double steadyFrames = static_cast<double>(steady > 0 ? steady : 1);
    const double bareSeconds = std::chrono::duration<double>(bare).count();
    state.counters["ratio"] = bareSeconds > 0.0 ? std::chrono::duration<double>(frame).count() / bareSeconds : 0.0;
    state.counters["allocs/frame"] = static_cast<double>(steadyAllocations) / (2.0 * steadyFrames);
    state.counters["syncs/frame"] = static_cast<double>(d.demo->walkSystem().ImplicitSyncCount() - syncs) /
                                    static_cast<double>(2 * state.iterations());
    state.counters["turn frames"] = static_cast<double>(turning);
    state.counters["walking"] = d.Active();
}

void BM_WalkDemoOverBareSystemSequential(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_WalkDemoOverBareSystemSequential);

void BM_WalkDemoOverBareSystemWorkers(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_WalkDemoOverBareSystemWorkers);

} // namespace

BENCHMARK_MAIN();
