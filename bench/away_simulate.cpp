// The time away on a booted mid-game city (the real boot against the built-in local server, every
// district unlocked and bound, every vehicle at its top level, the first disaster's tutorial done): a
// month away beside an hour away. The simulation is closed form, so both should cost the same; a ratio
// well above 1 would mean something loops over the seconds. The fires each simulation starts for the
// return are put out between the timed calls, so every call sees the same city.

#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/away/AwayService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/resources/FireContainer.h"
#include "kernel/KernelSettings.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "server/calls/BuiltinServer.h"

#include "bench/support/SideBySide.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Thirty days of 86,400 seconds, which is 720 times kHour; a cost that grew with the seconds would
// push the ratio towards that number.
constexpr std::int32_t kMonth = 2'592'000;
constexpr std::int32_t kHour = 3'600;

// Unlocks each locked district and steps frames until its scene has loaded and its view exists.
// Gives up with false at the first district that does not get there.
bool BindEveryDistrict(platform::engine::Application& app, platform::di::Container& c)
{
    auto districts = c.TryResolve<game::districts::IDistrictsSystem>();
    if (!districts) return false;
    for (const auto& district : districts->Districts()) {
        if (district->IsUnlocked()) continue;
        district->UnlockFree();
        auto load = district->Scene()->LoadScene();
        // The load only gets on while frames run, so the loop drives them itself. It stops after
        // 1,800 frames, 30 seconds of game time, so a stuck load cannot hang the benchmark.
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) app.Step(kFrame);
        if (!load.IsDone() || !district->View()) return false;
    }
    return true;
}

// Raises trucks, helicopters and seaplanes level by level through the free level-up. Other
// generators, and those without a model, stay as they are.
void EveryVehicleAtItsTopLevel(platform::di::Container& c)
{
    using game::generators::eGeneratorType;
    for (const auto& generator : c.Resolve<game::generators::IGeneratorsSystem>()->All()) {
        const auto model = generator->GeneratorBaseModel();
        if (!model || (model->type != eGeneratorType::Truck && model->type != eGeneratorType::Helicopter &&
                       model->type != eGeneratorType::Seaplane))
            continue;
        // The guard bounds the loop should a generator never report its top level.
        for (int guard = 0; guard < 10'000 && !generator->IsAtMaxLevel(); ++guard) generator->LevelUpFree();
    }
}

// Exports the tutorial progress, adds the one entry and loads the whole back, so what was already
// completed is kept.
void FirstDisasterDone(platform::di::Container& c)
{
    auto tutorials = c.Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
    auto data = tutorials->GeneratePersistentData();
    data.completedTutorials.push_back("FIRST_DISASTER");
    tutorials->LoadPersistentData(data);
}

// Empties every burning fire; the fires' own pass puts them out on the next frames.
void PutOutEveryFire(platform::engine::Application& app, platform::di::Container& c)
{
    for (const auto& district : c.Resolve<game::districts::IDistrictsSystem>()->Districts()) {
        if (!district->Fires()) continue;
        // Works on a copy of the list, so the loop does not depend on the live collection staying
        // unchanged while fires are emptied.
        const std::vector fires(district->Fires()->ActiveFires().begin(), district->Fires()->ActiveFires().end());
        for (const auto& fire : fires) fire->Substract(fire->Amount());
    }
    // Emptying a fire only takes its amount away. These frames give the fires' own pass time to
    // remove it before the next simulation is timed.
    for (int i = 0; i < 3; ++i) app.Step(kFrame);
}

void BM_AMonthAwayBesideAnHour(benchmark::State& state)
{
    // The process id keeps parallel runs apart, and the removal below makes sure no save left
    // under the same id is loaded in place of a new game.
    const auto folder = std::filesystem::temp_directory_path() / ("bench_away_simulate_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        platform::engine::Application app(options);
        fire::RegisterAllTypes(app.Types());
        auto server = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app.Facts().persistentDataPath,
                                                             app.Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app.Scenes().LoadScene("Boot");
        // Looked up afresh at each call, since the scene appears only part-way through the boot.
        // Answers null until the scene exists and its container is built.
        auto gameContainer = [&]() -> std::shared_ptr<platform::di::Container> {
            platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
            if (!scene.IsValid()) return nullptr;
            auto c = platform::di::Contexts::Current().SceneContainer(scene);
            return c && c->IsBuilt() ? c : nullptr;
        };
        auto playing = [&] {
            auto c = gameContainer();
            auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
            return system && system->IsPlaying();
        };
        // The login's replies come over real loopback HTTP, so the boot frames wait for them.
        for (int i = 0; i < 60 * 60 && !playing(); ++i) {
            // At most 3,600 frames. With the 2 ms sleep that leaves the server at least 7.2
            // seconds of real time to answer, where frames run back to back could use up the limit
            // before a reply arrives.
            app.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Fetched again after the loop, which also ends when its frames run out; a null container
        // is then reported instead of being used.
        auto c = gameContainer();
        if (!playing() || !c) {
            state.SkipWithError("the game scene never started playing");
        } else if (!BindEveryDistrict(app, *c)) {
            state.SkipWithError("a district scene did not bind");
        } else {
            // No input arrives during the run, so the inactivity watch would restart the game. The
            // container and the simulator held below would then belong to a scene that is gone.
            if (auto settings = c->TryResolve<kernel::KernelSettings>())
                settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
            EveryVehicleAtItsTopLevel(*c);
            FirstDisasterDone(*c);
            // One second of frames lets the level-ups and the loaded tutorial progress take effect
            // before the first timed call.
            app.RunFrames(60, kFrame);
            auto simulator = c->Resolve<game::IAwaySimulatorService>();
            using Clock = std::chrono::steady_clock;
            std::vector<double> month;
            std::vector<double> hour;
            for (auto _ : state) {
                // Each call has its own pair of clock readings, because the library's timer covers
                // both calls together and could not tell the month from the hour.
                auto t0 = Clock::now();
                benchmark::DoNotOptimize(simulator->SimulateGame(kMonth));
                auto t1 = Clock::now();
                // Keeps the frames that put the fires out away from the reported time. They lie
                // outside t0 to t1 and t2 to t3 as well, so the counters do not carry them either.
                state.PauseTiming();
                PutOutEveryFire(app, *c);
                state.ResumeTiming();
                auto t2 = Clock::now();
                benchmark::DoNotOptimize(simulator->SimulateGame(kHour));
                auto t3 = Clock::now();
                state.PauseTiming();
                PutOutEveryFire(app, *c);
                state.ResumeTiming();
                month.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                hour.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
            }
            // Medians keep a few iterations slowed by other load on the machine from shifting the
            // result.
            const double m = bench::Median(month);
            const double h = bench::Median(hour);
            state.counters["month_us"] = m;
            state.counters["hour_us"] = h;
            // For example, 12 us for the month and 10 us for the hour give 1.2. An hour median of
            // zero gives 0 instead of a division by zero.
            state.counters["ratio"] = h > 0.0 ? m / h : 0.0;
        }
        app.Quit();
    }
    // Stands after the inner block, so the server and the application, which keep their data in
    // this folder, are destroyed before it is deleted.
    std::filesystem::remove_all(folder);
}
// A fixed count stops the library from calling the function again and again to find one, which
// would boot and level the whole city each time.
BENCHMARK(BM_AMonthAwayBesideAnHour)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
