// A synthetic city frame built from engine parts only: 4 district roots; 2,500 walkers at depth 3
// whose local positions change every frame and whose world positions are read once each; 50
// vehicles with 3 children; 300 pooled objects of which 10 are returned and 10 taken per frame;
// 100 state-machine hosts; 200 running tweens; 21 interface canvases of which one is shown, with 50
// of its elements enabled or disabled per frame. Reported as a fraction of the 16.7 ms frame budget
// (`budget_fraction`, median frame) and heap allocations per steady frame. Later city work swaps
// these stand-ins for real content.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "kernel/fsm/Fsm.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/tween/TweenShortcuts.h"

namespace {

using namespace platform::engine;

// Builds one large scene and measures what a frame of it costs once it has settled. City's
// constructor creates the objects, and their components do their work in Update while
// Application::Step runs. Churn makes its edits from outside, just before each step, so a measured
// frame is one Churn plus one Step. The application has to exist before the City and outlive its
// use, since City keeps plain pointers to engine objects. Warm-up frames run first, because a
// single heap allocation in the measured ones fails the benchmark.
constexpr float kDelta = 1.0f / 60.0f;
constexpr double kBudgetUs = 16'700.0;

// Moves every walker a little and reads its world position once (the walk system's main-thread side).
class WalkSystem : public Component {
public:
    std::vector<Transform*> walkers;
    // Parallel to walkers: Update writes seen[i] without a bounds check, so resize it whenever
    // walkers grows.
    std::vector<glm::vec3> seen;
    float phase = 0.0f;
    void Update() override
    {
        phase += kDelta;
        const glm::vec3 step(0.01f * std::sin(phase), 0.0f, 0.01f);
        const size_t n = walkers.size();
        for (size_t i = 0; i < n; ++i) {
            Transform* t = walkers[i];
            t->SetLocalPosition(t->localPosition() + step);
            // Read straight after this walker's own write, so each read follows a fresh change and
            // cannot be served by a position computed before it.
            seen[i] = t->position();
        }
    }
};

class Drive : public Component {
public:
    void Update() override
    {
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + glm::vec3(0.1f, 0.0f, 0.0f));
    }
};

// Ticks the state-machine hosts once per frame, as the scene's tick list would.
class HostTicker : public Component {
public:
    std::vector<kernel::Fsm*> hosts;
    void Update() override
    {
        for (kernel::Fsm* h : hosts) h->Tick(kDelta);
    }
};

// Shared by the pooled objects and the canvas elements; the counter only gives Update a body.
class Element : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

ApplicationOptions Quiet()
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "engine_city_bench_data").string();
    return o;
}

struct City {
    std::vector<GameObject*> districts;
    std::vector<Transform*> blocks;
    GameObject* poolRoot = nullptr;
    // Outside Churn, each pooled object is in exactly one of parked and taken. Both are used as
    // queues: push at the back, take from the front.
    std::vector<GameObject*> parked;
    std::vector<GameObject*> taken;
    std::vector<Component*> elements;
    size_t turn = 0;

    explicit City(const std::filesystem::path& graphs)
    {
        GameObject* systems = GameObject::Create("Systems");
        auto* walk = systems->AddComponent<WalkSystem>();
        for (int d = 0; d < 4; ++d) {
            GameObject* district = GameObject::Create("District");
            district->transform()->SetLocalPosition({static_cast<float>(d) * 500.0f, 0, 0});
            districts.push_back(district);
            for (int b = 0; b < 25; ++b) {
                GameObject* block = GameObject::Create("Block", district->transform());
                block->transform()->SetLocalPosition({0, 0, static_cast<float>(b) * 20.0f});
                blocks.push_back(block->transform());
                for (int w = 0; w < 25; ++w) {
                    GameObject* walker = GameObject::Create("Walker", block->transform());
                    walker->transform()->SetLocalPosition({static_cast<float>(w), 0, 0});
                    walk->walkers.push_back(walker->transform());
                }
            }
        }
        // Sized once all 2,500 walkers are listed, so WalkSystem::Update never has to grow it.
        walk->seen.resize(walk->walkers.size());
        for (int v = 0; v < 50; ++v) {
            GameObject* vehicle = GameObject::Create("Vehicle", districts[static_cast<size_t>(v % 4)]->transform());
            vehicle->AddComponent<Drive>();
            for (int c = 0; c < 3; ++c) GameObject::Create("Part", vehicle->transform());
        }
        poolRoot = GameObject::Create("Pool");
        for (int i = 0; i < 300; ++i) {
            GameObject* g = GameObject::Create("Pooled", poolRoot->transform());
            g->AddComponent<Element>();
            g->SetActive(false);
            parked.push_back(g);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before SetGraph asks for the graph. The wait is far longer than any run,
        // which keeps the hosts in W.
        std::ofstream(graphs / "wait.json") << R"({"startState": "W", "states": [
            {"name": "W", "actions": [{"type": "Wait", "params": {"time": 1.0e9}}], "transitions": {"FINISHED": "Done"}},
            {"name": "Done"}]})";
        platform::fsm::FsmRuntime::Current().SetGraphFolder(graphs.string());
        auto* ticker = systems->AddComponent<HostTicker>();
        for (int i = 0; i < 100; ++i) {
            GameObject* go = GameObject::Create("Host", districts[static_cast<size_t>(i % 4)]->transform());
            auto* machine = go->AddComponent<platform::fsm::StateMachineComponent>();
            // The hosts get their ticks from HostTicker, through the list filled below.
            machine->manualUpdate = true;
            machine->SetGraph("wait");
            auto* host = go->AddComponent<kernel::Fsm>();
            host->Initialize();
            host->Enable();
            ticker->hosts.push_back(host);
        }
        GameObject* tweened = GameObject::Create("Tweened");
        for (int i = 0; i < 200; ++i) {
            GameObject* g = GameObject::Create("Sign", tweened->transform());
            // At 1/60 per frame a duration of 1.0e6 lasts 60 million frames, so no tween finishes
            // while frames are being measured.
            platform::tween::DoLocalMove(*g->transform(), glm::vec3(100.0f, static_cast<float>(i), 0.0f), 1.0e6f);
        }
        for (int c = 0; c < 21; ++c) {
            GameObject* canvas = GameObject::Create("Canvas");
            for (int e = 0; e < 60; ++e) elements.push_back(GameObject::Create("Element", canvas->transform())->AddComponent<Element>());
            if (c > 0) canvas->SetActive(false);
        }
        // Canvas 0 was filled first, so the cut from 1,260 pointers to 60 keeps exactly its
        // elements. The others still exist in the scene; only the pointers are dropped.
        elements.resize(60);  // the shown canvas's elements
    }

    // What the game does between frames: pooled objects come and go, interface elements switch.
    void Churn()
    {
        // On the first call taken is empty and nothing goes back. From then on each call returns
        // the 10 objects of the call before, so parked peaks at 300 and ends at 290. A given
        // object comes up again every 30 calls.
        for (int i = 0; i < 10 && !taken.empty(); ++i) {
            GameObject* g = taken.front();
            taken.erase(taken.begin());
            g->transform()->SetParent(poolRoot->transform());
            g->SetActive(false);
            parked.push_back(g);
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* g = parked.front();
            parked.erase(parked.begin());
            // The first block advances by 13 per call and wraps: turn 7 uses blocks 91 to 99 and
            // then 0, turn 8 uses 4 to 13. As 13 and 100 share no factor, 100 calls start once at
            // every block. The object is moved while inactive and activated under its new parent.
            g->transform()->SetParent(blocks[(turn * 13 + static_cast<size_t>(i)) % blocks.size()]);
            g->SetActive(true);
            taken.push_back(g);
        }
        for (size_t i = 0; i < 50; ++i) elements[(turn + i) % elements.size()]->SetEnabled(((turn + i) & 1) != 0);
        ++turn;
    }
};

void BM_CityFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    const auto graphs = std::filesystem::temp_directory_path() / "engine_city_bench_graphs";
    // The folder must exist before City opens wait.json in it.
    std::filesystem::create_directories(graphs);
    {
        // The inner scope destroys the city and then the application before the graph folder is
        // removed below.
        Application app(Quiet());
        City city(graphs);
        // Pool batches repeat every 30 calls and starting blocks every 100, so all their pairings
        // recur after 300; 400 frames cover the full cycle.
        for (int i = 0; i < 400; ++i) {  // wake, start, run the pool through its cycles, grow every buffer
            city.Churn();
            app.Step(kDelta);
        }
        // Above the peaks of 300 and 10, so Churn's push_back calls cannot reallocate during
        // measured frames.
        city.taken.reserve(400);
        city.parked.reserve(400);
        std::vector<double> frames;
        frames.reserve(1 << 16);
        long long allocations = 0;
        long long counted = 0;
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            // The allocation counter is read outside the two clock readings, so its cost stays out
            // of the frame time.
            const long long before = bench::Allocations();
            const auto t0 = Clock::now();
            city.Churn();
            app.Step(kDelta);
            const auto t1 = Clock::now();
            allocations += bench::Allocations() - before;
            ++counted;
            // Recording stops at the reserved capacity, so the vector never reallocates. Later
            // frames still run and still count towards allocations.
            if (frames.size() < frames.capacity())
                frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        const double median = bench::Median(frames);
        state.counters["frame_us"] = median;
        // A median of 8,350 microseconds gives 0.5.
        state.counters["budget_fraction"] = median / kBudgetUs;
        state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocations) / static_cast<double>(counted) : 0.0;
        // Tests the total, not the average, so one allocation in one frame is enough to fail the
        // run.
        if (allocations != 0) state.SkipWithError("a steady city frame allocated on the heap");
    }
    std::filesystem::remove_all(graphs);
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
