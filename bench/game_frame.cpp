// One frame of the playing game (the real boot against the built-in local server, the full balance
// and every game system; district 1 bound, or all four) beside one empty headless frame. The difference is what the game adds per
// frame. The heap allocations counter is the number of operator-new calls per frame after warm-up, on the
// frame's threads (the main thread and the job workers; see FrameAllocations). With BENCH_TRACE_ALLOCATIONS=1
// the counted frames' allocations are listed by call site (see AllocationTrace).
// The playing frames count the event frames (see FrameEvents: a fire or a disaster's fire starting or
// going out, a crew member or any other object made or dropped) and the allocations of the steady ones
// (every other frame, the next song's and a road search's completing included) apart. A frame on which
// the game clock passes a minute pays the income and refreshes every square's views; it is a steady
// frame too (it allocates nothing), and its median
// time is reported beside that of the frames without any event. A third run has the meta game live (the
// quests, the visitors and a timed bonus) and reports the time it adds to the quiet run's plain frame.
// The tutorial rows play a new game's first tutorial to its locked step (the arrow over the station button,
// its lines typed and dismissed) and time its steady frames, the tutorials flow checking once a second among
// them, beside the same game's steady frames after the tutorial was finished and the flow host switched off
// (the arrow left shown).

#include "bench/support/CountingAllocator.h"
#include "bench/support/AllocationTrace.h"
#include "bench/support/BootedGame.h"
#include "bench/support/FrameEvents.h"
#include "bench/support/SideBySide.h"
#include "devtools/headless/HeadlessTutorialPlayer.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/loading/DistrictTrafficSubController.h"
#include "kernel/KernelSettings.h"
#include "kernel/time/ITimeService.h"
#include "meta/IVipService.h"
#include "meta/ITimedBonusService.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestGroupController.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/TutorialsService.h"
#include "ui/framework/FilteredInputModule.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void CountAllocations(benchmark::State& state, platform::engine::Application& app)
{
    const long long before = bench::Allocations();
    for (auto _ : state) app.Step(kFrame);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before) /
                                                        static_cast<double>(state.iterations()));
}

void BM_EmptyHeadlessFrame(benchmark::State& state)
{
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    platform::engine::Application app(options);
    app.RunFrames(120, kFrame);
    CountAllocations(state, app);
}
BENCHMARK(BM_EmptyHeadlessFrame);

// Districts 2 to 4 unlocked free and their scenes loaded and bound, as a late game holds them.
bool BindEveryDistrict(platform::engine::Application& app, platform::di::Container& c)
{
    auto districts = c.TryResolve<game::districts::IDistrictsSystem>();
    if (!districts) return false;
    for (const auto& district : districts->Districts()) {
        if (district->IsUnlocked()) continue;
        district->UnlockFree();
        auto load = district->Scene()->LoadScene();
        for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) app.Step(kFrame);
        if (!load.IsDone() || !district->View()) return false;
    }
    return true;
}

// The median plain frame of the district-1 game without a timed bonus, once it has run, so that the run with
// the meta game live reports what it adds.
double g_plainFrameUs = 0.0;

// Counts per frame, apart for the event frames; times the minute frames beside the frames without any event.
double CountGameAllocations(benchmark::State& state, platform::engine::Application& app, bench::FrameEvents events)
{
    using Clock = std::chrono::steady_clock;
    long long all = 0, steady = 0, eventFrames = 0, minuteFrames = 0, minuteAllocations = 0;
    std::vector<double> minuteTimes;
    std::vector<double> plainTimes;
    minuteTimes.reserve(1024);
    plainTimes.reserve(static_cast<size_t>(state.max_iterations));
    events.Take();
    for (auto _ : state) {
        const bench::FrameEvents before = events;
        const long long allocations = bench::FrameAllocations();
        bench::TraceBegin();
        const auto t0 = Clock::now();
        app.Step(kFrame);
        const auto t1 = Clock::now();
        const long long made = bench::FrameAllocations() - allocations;
        events.Take();
        bench::TraceEnd(!(events != before));
        all += made;
        const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        if (events != before) {
            ++eventFrames;
            continue;
        }
        steady += made;
        if (events.MinutePassed(before)) {
            ++minuteFrames;
            minuteAllocations += made;
            if (minuteTimes.size() < minuteTimes.capacity()) minuteTimes.push_back(us);
        } else if (plainTimes.size() < plainTimes.capacity()) {
            plainTimes.push_back(us);
        }
    }
    const auto frames = static_cast<double>(state.iterations());
    const auto steadyFrames = frames - static_cast<double>(eventFrames);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(all) / frames);
    state.counters["event_frames"] = benchmark::Counter(static_cast<double>(eventFrames));
    state.counters["allocs/steady_frame"] =
        benchmark::Counter(steadyFrames > 0 ? static_cast<double>(steady) / steadyFrames : 0.0);
    state.counters["minute_frames"] = benchmark::Counter(static_cast<double>(minuteFrames));
    state.counters["allocs/minute_frame"] = benchmark::Counter(
        minuteFrames > 0 ? static_cast<double>(minuteAllocations) / static_cast<double>(minuteFrames) : 0.0);
    const double minute = bench::Median(minuteTimes);
    const double plain = bench::Median(plainTimes);
    state.counters["minute_frame_us"] = minute;
    state.counters["plain_frame_us"] = plain;
    state.counters["minute_ratio"] = plain > 0.0 ? minute / plain : 0.0;
    bench::TraceReport("the frames counted above");
    return plain;
}

std::shared_ptr<platform::di::Container> GameContainer(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
    if (!scene.IsValid()) return nullptr;
    auto c = platform::di::Contexts::Current().SceneContainer(scene);
    return c && c->IsBuilt() ? c : nullptr;
}

std::shared_ptr<game::GameSystem> PlayingSystem(platform::engine::Application& app)
{
    auto c = GameContainer(app);
    auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
    return system && system->IsPlaying() ? system : nullptr;
}

// What tells the measured frames' events apart, or an error.
const char* WatchEvents(platform::engine::Application& app, platform::di::Container& c, bench::FrameEvents& events,
                        std::shared_ptr<game::IDangersService>& dangers, std::shared_ptr<kernel::ITimeService>& time)
{
    dangers = c.TryResolve<game::IDangersService>();
    time = c.TryResolve<kernel::ITimeService>();
    events.world = &app.GetWorld();
    events.dangers = dangers.get();
    events.time = time.get();
    // The container keeps its people system for the game's life.
    events.people = dynamic_cast<const scene::PeopleSystem*>(c.TryResolve<scene::IPeopleSystem>().get());
    if (!events.time) return "no game clock to tell a minute frame by";
    return nullptr;
}

// The real boot on a data folder of its own until the game plays, then `measure` on the playing game.
template <class Measure>
void WithPlayingGame(benchmark::State& state, const char* folderName, Measure&& measure)
{
    const auto folder = std::filesystem::temp_directory_path() / (folderName + std::to_string(::getpid()));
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
        // The login's replies come over real loopback HTTP, so the boot frames wait for them.
        for (int i = 0; i < 60 * 60 && !PlayingSystem(app); ++i) {
            app.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!PlayingSystem(app)) {
            state.SkipWithError("the game scene never started playing");
        } else {
            // Nobody touches the screen here, and after a minute without a touch the game restarts
            // into the login: the frames counted would be boot frames. This player never idles out.
            if (auto settings = GameContainer(app)->TryResolve<kernel::KernelSettings>())
                settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
            measure(app, *GameContainer(app));
        }
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}

// The meta game live in the booted game: the quests handed out at login (refreshed at every fire put out),
// the visitors' clock, and a speed bonus running through every measured frame with its countdown on the
// main screen. False when one of them is missing.
bool StartMetaGame(platform::di::Container& c)
{
    auto quests = c.TryResolve<meta::FireQuestSystem>();
    auto vips = c.TryResolve<meta::IVipService>();
    auto bonuses = c.TryResolve<meta::ITimedBonusService>();
    if (!quests || !quests->ActiveQuestGroup || quests->ActiveQuestGroup->TotalQuests() == 0 || !vips || !bonuses) return false;
    bonuses->CreateTimedBonus(meta::eTimedBonus::SpeedX2, 100000.0f, nullptr);
    return bonuses->IsTimedBonusActive(meta::eTimedBonus::SpeedX2);
}

enum class Meta { Quiet, Live };

void PlayingGameFrame(benchmark::State& state, bool everyDistrict, Meta meta = Meta::Quiet)
{
    WithPlayingGame(state, "bench_game_frame_", [&](platform::engine::Application& app, platform::di::Container& c) {
        if (everyDistrict && !BindEveryDistrict(app, c)) state.SkipWithError("a district scene did not bind");
        if (meta == Meta::Live && !StartMetaGame(c))
            state.SkipWithError("the quests, the visitors or the timed bonus are missing");
        // The set-up's own calls (the districts bought, the bonus started) are answered over loopback in real
        // time, which the warm-up's frames do not take: their replies would land in the measured frames.
        if (!bench::SettleCalls(app, &c, kFrame)) state.SkipWithError("the set-up's server calls were never answered");
        // Warm-up: the first game minutes fill every cache and buffer the frame uses.
        app.RunFrames(60 * 20, kFrame);
        const std::shared_ptr<game::GameSystem> before = PlayingSystem(app);
        bench::FrameEvents events;
        std::shared_ptr<game::IDangersService> dangers;
        std::shared_ptr<kernel::ITimeService> time;
        if (const char* error = WatchEvents(app, c, events, dangers, time)) state.SkipWithError(error);
        const double plain = CountGameAllocations(state, app, events);
        if (meta == Meta::Quiet && !everyDistrict) g_plainFrameUs = plain;
        if (meta == Meta::Live) {
            auto bonuses = c.TryResolve<meta::ITimedBonusService>();
            if (!bonuses || !bonuses->IsTimedBonusActive(meta::eTimedBonus::SpeedX2))
                state.SkipWithError("the speed bonus ended inside the measured frames");
            // Beside the quiet run of the same program, when it ran first.
            if (g_plainFrameUs > 0.0) state.counters["added_us"] = plain - g_plainFrameUs;
        }
        // The same game still playing: no restart or re-entry ran inside the counted frames.
        if (!before || PlayingSystem(app) != before) state.SkipWithError("the game left play during the measured frames");
    });
}
void BM_PlayingGameFrame(benchmark::State& state) { PlayingGameFrame(state, false); }
BENCHMARK(BM_PlayingGameFrame)->Iterations(20000);

void BM_PlayingGameFrameEveryDistrict(benchmark::State& state) { PlayingGameFrame(state, true); }
BENCHMARK(BM_PlayingGameFrameEveryDistrict)->Iterations(20000);

void BM_PlayingGameFrameMetaLive(benchmark::State& state) { PlayingGameFrame(state, false, Meta::Live); }
BENCHMARK(BM_PlayingGameFrameMetaLive)->Iterations(20000);

// The steady frames of one phase: their median time and their allocations, event frames counted apart.
struct Phase {
    std::vector<double> times;
    long long steadyAllocations = 0;
    long long steadyFrames = 0;
    long long eventFrames = 0;

    explicit Phase(size_t frames) { times.reserve(frames); }
    void Frame(platform::engine::Application& app, bench::FrameEvents& events)
    {
        using Clock = std::chrono::steady_clock;
        const bench::FrameEvents before = events;
        // The frame's (see FrameAllocations): the built-in server and the HTTP calls allocate on their own threads.
        const long long allocations = bench::FrameAllocations();
        bench::TraceBegin();
        const auto t0 = Clock::now();
        app.Step(kFrame);
        const auto t1 = Clock::now();
        const long long made = bench::FrameAllocations() - allocations;
        events.Take();
        bench::TraceEnd(!(events != before));
        if (events != before) {
            ++eventFrames;
            return;
        }
        ++steadyFrames;
        steadyAllocations += made;
        if (times.size() < times.capacity()) times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    double AllocationsPerFrame() const
    {
        return steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    }
};

void BM_PlayingGameFrameTutorialWaiting(benchmark::State& state)
{
    WithPlayingGame(state, "bench_game_frame_tutorial_", [&](platform::engine::Application& app,
                                                             platform::di::Container& c) {
        auto tutorials = std::dynamic_pointer_cast<meta::tutorials::Primary::TutorialsService>(
            c.TryResolve<meta::tutorials::Primary::ITutorialsService>());
        auto input = c.TryResolve<ui::FilteredInputModule>();
        if (!tutorials || !input || tutorials->CurrentTutorialId() != "INTRO" || !tutorials->IsAnyTutorialRunning()) {
            state.SkipWithError("a new game does not play INTRO");
            return;
        }
        // The scripted player taps the lines until the tutorial locks the input to the station button.
        constexpr const char* kLockedTo = "MainStationButton";
        devtools::HeadlessTutorialPlayer player(app, [&c] { return c.shared_from_this(); });
        for (int i = 0; i < 60 * 60 && input->clickableObject != std::optional<std::string>(kLockedTo); ++i) {
            app.Step(kFrame);
            if (input->clickableObject != std::optional<std::string>(kLockedTo)) player.AfterFrame();
        }
        if (input->clickableObject != std::optional<std::string>(kLockedTo)) {
            state.SkipWithError("INTRO never locked the input to the station button");
            return;
        }
        // The first disaster's overlay would take the lock away within the measured frames: it waits.
        if (auto districts = c.TryResolve<game::districts::IDistrictsSystem>())
            for (const auto& district : districts->Districts())
                if (auto* disasters = district->Disasters()) disasters->SetDelayForNextDisaster(1.0e7f);
        if (!bench::SettleCalls(app, &c, kFrame)) {
            state.SkipWithError("the set-up's server calls were never answered");
            return;
        }
        // Warm-up, the arrow's show included.
        app.RunFrames(60 * 20, kFrame);
        bench::FrameEvents events;
        std::shared_ptr<game::IDangersService> dangers;
        std::shared_ptr<kernel::ITimeService> time;
        if (const char* error = WatchEvents(app, c, events, dangers, time)) {
            state.SkipWithError(error);
            return;
        }
        const size_t frames = static_cast<size_t>(state.max_iterations);
        Phase waiting(frames);
        events.Take();
        for (auto _ : state) waiting.Frame(app, events);
        const bool stillWaiting = tutorials->IsAnyTutorialRunning() && input->clickableObject == std::optional<std::string>(kLockedTo);

        // The same game without it: the tutorial finished and the flow host off. The arrow stays where the
        // tutorial left it, so the difference is what the running tutorial and the flow's checks cost.
        tutorials->FinishTutorial("INTRO");
        auto* flow = platform::engine::GameObject::Find("Tutorials/TutorialsFlow");
        if (flow) flow->SetActive(false);
        app.RunFrames(60 * 20, kFrame);
        Phase without(frames);
        events.Take();
        for (size_t i = 0; i < frames; ++i) without.Frame(app, events);

        bench::TraceReport("the frames counted above");
        const double subject = bench::Median(waiting.times);
        const double baseline = bench::Median(without.times);
        state.counters["subject_us"] = subject;
        state.counters["baseline_us"] = baseline;
        state.counters["ratio"] = baseline > 0.0 ? subject / baseline : 0.0;
        state.counters["diff_us"] = subject - baseline;
        state.counters["event_frames"] = static_cast<double>(waiting.eventFrames);
        state.counters["allocs/steady_frame"] = waiting.AllocationsPerFrame();
        state.counters["baseline_allocs/steady_frame"] = without.AllocationsPerFrame();
        if (!stillWaiting) state.SkipWithError("INTRO left its locked step during the measured frames");
        else if (!flow) state.SkipWithError("no tutorials flow host to switch off");
    });
}
BENCHMARK(BM_PlayingGameFrameTutorialWaiting)->Iterations(10000);

} // namespace

BENCHMARK_MAIN();
