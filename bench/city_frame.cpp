// One whole frame of the full city: the real boot against the built-in server, all four districts
// unlocked and bound, every square at its top level and every station vehicle levelled, the
// decoration topped up until units, crews, cars and people make 2,500 walkers, and 100 fires too big
// to go out while measured. Run on one core (sequential jobs), then again with parallel jobs, beside
// the frame of a new game (district 1 with its table's decoration). Each reports `budget_fraction` (mean frame / 16.7 ms) and
// `allocs/frame` (on the frame's threads, see FrameAllocations; and apart over the steady frames, those
// without an event, see FrameEvents) after a warm-up that lasts until the frames' allocations stop falling, so every pool
// has reached its peak. Beside them, floor_allocs/path_start: what the tween library allocates to start a
// path (see PathStartAllocations), paid by each vehicle backing out of its parking place. A shared machine
// makes the times noisy: run with --benchmark_repetitions and read the medians.

#include "bench/support/CountingAllocator.h"
#include "bench/support/AllocationTrace.h"
#include "bench/support/FrameEvents.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/resources/FireContainer.h"
#include "game/squares/SquareController.h"
#include "kernel/KernelSettings.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/people/PeopleSystem.h"
#include "scene/vehicles/IVehiclesSystem.h"
#include "scene/walk/UnitWalkSystem.h"
#include "server/calls/BuiltinServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetUs = 16'700.0;
constexpr int kWalkers = 2500;
constexpr int kFires = 100;
constexpr int kFrames = 1200;
constexpr int32_t kSquareLevel = 100;

std::shared_ptr<platform::di::Container> GameContainer(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
    if (!scene.IsValid()) return nullptr;
    auto c = platform::di::Contexts::Current().SceneContainer(scene);
    return c && c->IsBuilt() ? c : nullptr;
}

bool Playing(platform::engine::Application& app)
{
    auto c = GameContainer(app);
    auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
    return system && system->IsPlaying();
}

int Walkers(platform::di::Container& c)
{
    int count = 0;
    if (auto vehicles = c.TryResolve<scene::IVehiclesSystem>()) count += static_cast<int>(vehicles->FindAll(nullptr).size());
    if (auto people = c.TryResolve<scene::IPeopleSystem>()) count += static_cast<int>(people->FindAll(nullptr).size());
    return count;
}

// Every district bought and bound, every square at its top level (all five buildings built), every
// station vehicle at level 5.
bool MakeFullCity(platform::engine::Application& app, platform::di::Container& c)
{
    auto districts = c.TryResolve<game::districts::IDistrictsSystem>();
    auto currencies = c.TryResolve<game::currencies::ICurrenciesService>();
    auto generators = c.TryResolve<game::generators::IGeneratorsSystem>();
    if (!districts || !currencies || !generators) return false;
    currencies->Money()->AddAmount(1e30, "BENCH", "BENCH", "");
    for (const auto& district : districts->Districts()) {
        if (district->IsUnlocked()) continue;
        district->UnlockFree();
        auto load = district->Scene()->LoadScene();
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) app.Step(kFrame);
        if (!load.IsDone() || !district->View()) return false;
    }
    for (const auto& district : districts->Districts())
        for (const auto& square : district->Squares()->Squares()) {
            const int32_t level = square->Progress()->Level();
            if (level < kSquareLevel) square->Progress()->LevelUpMultiple(kSquareLevel - level);
        }
    generators->ForEach([](game::generators::IGeneratorController& g) {
        auto model = g.GeneratorBaseModel();
        if (!model) return;
        const std::string& id = model->id;
        const bool vehicle = id.find("_TRUCK_") != std::string::npos || id.find("_HELICOPTER_") != std::string::npos;
        if (vehicle && g.Level() < 5) g.LevelUpMultiple(5 - g.Level());
    });
    // The buildings finish turning to their new states before fires can take them.
    app.RunFrames(60 * 10, kFrame);
    return true;
}

// 100 fires spread over the districts, each far bigger than the units can pour in the measured frames.
int StartFires(platform::di::Container& c)
{
    auto districts = c.TryResolve<game::districts::IDistrictsSystem>();
    if (!districts) return 0;
    int started = 0;
    for (int round = 0; started < kFires && round < kFires; ++round)
        for (const auto& district : districts->Districts()) {
            if (started >= kFires) break;
            if (!district->View() || !district->Fires()) continue;
            if (auto fire = district->Fires()->ForceStartNewFire()) {
                fire->SetFireAmount(1e9f);
                ++started;
            }
        }
    return started;
}

// Decoration cars and people, district by district in turn, until the city holds 2,500 walkers.
void TopUpWalkers(platform::di::Container& c)
{
    auto districts = c.TryResolve<game::districts::IDistrictsSystem>();
    if (!districts) return;
    for (int walkers = Walkers(c), made = 1; walkers < kWalkers && made > 0;) {
        made = 0;
        for (const auto& district : districts->Districts()) {
            auto* decoration = district->Decoration();
            if (!decoration || !district->View() || walkers >= kWalkers) continue;
            if (decoration->AddVehicle()) ++walkers, ++made;
            if (walkers < kWalkers && decoration->AddPerson()) ++walkers, ++made;
        }
    }
}

// Blocks of frames until a block allocates no less than the one before: the pools and buffers have
// grown to what the city needs.
void WarmUp(platform::engine::Application& app)
{
    long long last = std::numeric_limits<long long>::max();
    for (int block = 0; block < 20; ++block) {
        const long long before = bench::FrameAllocations();
        app.RunFrames(300, kFrame);
        const long long made = bench::FrameAllocations() - before;
        if (made >= last) break;
        last = made;
    }
}

// The floor under the steady frames: a vehicle backing out of its parking place starts a path tween, and
// the tween library takes a path's points by value (platform::tween::DoPath keeps its own vector), so each
// start copies the kept points to the heap. What one start allocates, on a probe object: the fewest of many
// starts, so the tween pool's own growth for the probe's killed tweens is left out.
double PathStartAllocations()
{
    platform::engine::GameObject* probe = platform::engine::GameObject::Create("BenchPathProbe");
    const std::vector<glm::vec3> points{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 1.0f}};
    long long fewest = std::numeric_limits<long long>::max();
    for (int i = 0; i < 32; ++i) {
        const long long before = bench::FrameAllocations();
        platform::tween::Tween tween = platform::tween::DoPath(*probe->transform(), points, 1.0f,
                                                               platform::tween::PathMode::TopDown2D, 0.0f, 10);
        fewest = std::min(fewest, bench::FrameAllocations() - before);
        tween.Kill();
    }
    platform::engine::Destroy(probe);
    return static_cast<double>(fewest);
}

enum class City { Full, EconomyOnly };

void CityFrame(benchmark::State& state, City city, bool sequential)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bench_city_frame_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.sequentialJobs = sequential;
        options.seed = 11;
        platform::engine::Application app(options);
        fire::RegisterAllTypes(app.Types());
        auto server = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app.Facts().persistentDataPath,
                                                             app.Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app.Scenes().LoadScene("Boot");
        // The login's replies come over real loopback HTTP, so the boot frames wait for them.
        for (int i = 0; i < 60 * 60 && !Playing(app); ++i) {
            app.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        bool ready = Playing(app);
        int fires = 0;
        if (ready) {
            auto c = GameContainer(app);
            // Nobody touches the screen here; a player who idles out would restart into the login.
            if (auto settings = c->TryResolve<kernel::KernelSettings>())
                settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
            if (city == City::Full) {
                ready = MakeFullCity(app, *c);
                if (ready) {
                    fires = StartFires(*c);
                    TopUpWalkers(*c);
                }
            }
        }
        if (!ready) {
            state.SkipWithError("the city could not be set up");
        } else {
            WarmUp(app);
            auto c = GameContainer(app);
            const std::shared_ptr<game::GameSystem> before = c->TryResolve<game::GameSystem>();
            std::vector<double> times;
            times.reserve(static_cast<size_t>(state.max_iterations));
            const std::shared_ptr<game::IDangersService> dangers = c->TryResolve<game::IDangersService>();
            bench::FrameEvents events;
            events.dangers = dangers.get();
            events.world = &app.GetWorld();
            const auto people = std::dynamic_pointer_cast<scene::PeopleSystem>(c->TryResolve<scene::IPeopleSystem>());
            events.people = people.get();
            if (auto* player = platform::engine::GameObject::Find("MusicPlayer"))
                events.music = player->GetComponent<platform::engine::AudioSource>();
            events.Take();
            long long allocations = 0, steady = 0, eventFrames = 0;
            // With BENCH_TRACE_EVENT_FRAMES set (and not 0), the trace records the event frames instead.
            const char* traceEvents = std::getenv("BENCH_TRACE_EVENT_FRAMES");
            const bool traceEventFrames = traceEvents && *traceEvents && *traceEvents != '0';
            for (auto _ : state) {
                const bench::FrameEvents eventsBefore = events;
                const long long made = bench::FrameAllocations();
                bench::TraceBegin();
                const auto t0 = std::chrono::steady_clock::now();
                app.Step(kFrame);
                const auto t1 = std::chrono::steady_clock::now();
                events.Take();
                const bool steadyFrame = !(events != eventsBefore);
                bench::TraceEnd(traceEventFrames ? !steadyFrame : steadyFrame);
                allocations += bench::FrameAllocations() - made;
                if (steadyFrame) steady += bench::FrameAllocations() - made;
                else ++eventFrames;
                if (times.size() < times.capacity())
                    times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
            bench::TraceReport("the frames counted above");
            double sum = 0.0;
            for (double t : times) sum += t;
            const double mean = times.empty() ? 0.0 : sum / static_cast<double>(times.size());
            state.counters["mean_frame_us"] = mean;
            state.counters["median_frame_us"] = bench::Median(times);
            state.counters["budget_fraction"] = mean / kBudgetUs;
            state.counters["allocs/frame"] =
                static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
            // Apart over the steady frames (see FrameEvents): a crew getting out or a building turning to
            // a new state makes scene objects, and those frames allocate by nature.
            const double steadyFrames = static_cast<double>(state.iterations() - eventFrames);
            state.counters["event_frames"] = static_cast<double>(eventFrames);
            state.counters["allocs/steady_frame"] = steadyFrames > 0 ? static_cast<double>(steady) / steadyFrames : 0.0;
            state.counters["walkers"] = Walkers(*c);
            if (auto walk = c->TryResolve<scene::UnitWalkSystem>()) state.counters["walking"] = walk->ActiveUnitCount();
            if (auto dangers = c->TryResolve<game::IDangersService>()) state.counters["fires"] = dangers->BurningFiresCount();
            state.counters["floor_allocs/path_start"] = PathStartAllocations();
            state.counters["fires_started"] = fires;
            if (!before || GameContainer(app)->TryResolve<game::GameSystem>() != before || !Playing(app))
                state.SkipWithError("the game left play during the measured frames");
        }
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}

void BM_CityFrame(benchmark::State& state) { CityFrame(state, City::Full, true); }
BENCHMARK(BM_CityFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_CityFrameParallelJobs(benchmark::State& state) { CityFrame(state, City::Full, false); }
BENCHMARK(BM_CityFrameParallelJobs)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_EconomyOnlyFrame(benchmark::State& state) { CityFrame(state, City::EconomyOnly, true); }
BENCHMARK(BM_EconomyOnlyFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
