// The meta game's per-frame and per-fire work, each beside a plain loop doing the same over flat fields, run
// side by side in one iteration (bench/support/SideBySide.h) with the subject's heap allocations counted:
// - the quest refresh the game runs after every fire put out: RefreshAllGroups over 10 groups of 5 quests
//   with 2 goals each against 200 statistic keys, beside one loop doing the same three lookups, the
//   division and the text writes (both write their texts into the capacity they already hold);
// - the visitors' clock: 60 frames of 1/60 s with the three shipped visitors waiting, whose counted second
//   runs the game's conditions over the booted game's stations (every district bound), its tutorial check
//   and a video source that always has one;
// - the timed bonuses: both kinds running for 60 frames, beside a flat array of two bonuses calling the
//   same do-nothing listener.
#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/KernelSettings.h"
#include "meta/VipGameInstaller.h"
#include "meta/quests/FireQuestListeners.h"
#include "meta/quests/QuestsInstaller.h"
#include "meta/statistics/StatisticsSystem.h"
#include "meta/timedbonus/ITimedBonusEventListener.h"
#include "meta/timedbonus/TimedBonusService.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/video/IVideoService.h"
#include "meta/vip/VipService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "tests/game/scn_Boot.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace {

// These sizes give 50 quests and 100 goals. Both sides pick a goal's key as (n * kGoals + i) %
// kKeys, which runs from 0 to 99 here, so each goal watches a key of its own and the other hundred
// keys only fill the maps.
constexpr int kGroups = 10;
constexpr int kQuests = 5;
constexpr int kGoals = 2;
constexpr int kKeys = 200;

std::string Key(int i) { return "STAT_" + std::to_string(i); }

struct QuestWorld {
    std::shared_ptr<server::gamedata::GameStaticModel> statics = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamics = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> stats = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create(nullptr, "bench quests");
    std::shared_ptr<meta::QuestSystem> system;

    QuestWorld()
    {
        // The largest watched value is 99 * 3 = 297. STAT_0 holds zero, which PlainQuests treats
        // as no int value and looks up further.
        for (int k = 0; k < kKeys; ++k) stats->SetInt(Key(k), k * 3);
        // Counts on across the groups, so quest ids run from Q0 to Q49 without repeating between
        // groups.
        int n = 0;
        for (int g = 0; g < kGroups; ++g) {
            auto group = std::make_shared<server::gamedata::QuestGroupDynamicModel>();
            group->id = "G" + std::to_string(g);
            for (int q = 0; q < kQuests; ++q, ++n) {
                auto d = std::make_shared<server::gamedata::QuestStaticModel>();
                d->id = "Q" + std::to_string(n);
                for (int i = 0; i < kGoals; ++i) {
                    d->goal_check.push_back("CHECK_STATISTIC");
                    d->goal_context.push_back("GLOBAL");
                    d->goal_parameter.push_back(Key((n * kGoals + i) % kKeys));
                    // Above the largest watched value of 297, so no goal gets to its target and
                    // repeated refreshes keep doing the same work.
                    d->goal_value.push_back(1000);
                }
                statics->SetQuest(d->id, d);
                auto r = std::make_shared<server::gamedata::QuestDynamicModel>();
                r->id = d->id;
                r->template_id = d->id;
                dynamics->SetQuest(r->id, r);
                // The group holds only the quest's id; the model itself is stored in the dynamic
                // model under that same id.
                group->quests.push_back(r->id);
            }
            dynamics->SetQuestsGroup(group->id, group);
        }
        auto& c = *container;
        c.Bind<server::gamedata::IGameStaticModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameStaticModel>(statics));
        c.Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(dynamics));
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(stats));
        meta::QuestsInstaller module;
        c.Install(module);
        c.Bind<meta::IQuestPersistentService>().To<meta::FireQuestPersistentService>().AsSingle();
        c.Build();
        // Resolved only after the models are filled and the container is built, then initialised
        // once, so callers of QuestWorld get a system that is ready to refresh.
        system = c.Resolve<meta::QuestSystem>();
        system->Initialize();
    }
    ~QuestWorld() { container->Dispose(); }
};

// The same work without the module: the goal's three lookups, the division and the two numbers' text.
struct PlainQuests {
    struct Goal {
        std::string key;
        float target;
        float start = 0;
        float progress = 0;
        std::string text;
    };
    std::vector<Goal> goals;
    // Only this map is filled. A goal whose int is missing or zero goes on to the float and double
    // maps, misses in both and keeps the value 0.
    std::unordered_map<std::string, int> ints;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, double> doubles;

    PlainQuests()
    {
        for (int k = 0; k < kKeys; ++k) ints[Key(k)] = k * 3;
        // Same key formula and target as in QuestWorld, so both sides read equal statistics: quest
        // 3, goal 0 gets STAT_6, which is 18.
        for (int n = 0; n < kGroups * kQuests; ++n)
            for (int i = 0; i < kGoals; ++i) goals.push_back({Key((n * kGoals + i) % kKeys), 1000.0f, 0.0f, 0.0f, std::string()});
    }
    static void Append(std::string& out, float v)
    {
        char buffer[32];
        // to_chars writes no terminating zero, so the returned end pointer sets the length. The
        // digits go through a stack buffer, and the string allocates only if its capacity is too
        // small.
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    }
    void Refresh()
    {
        for (auto& g : goals) {
            int value = 0;
            // A stored zero counts as absent, as in the float step below; only the double map's
            // value is taken whatever it is. The order int, float, double therefore decides which
            // number wins when a key is in several maps.
            if (auto it = ints.find(g.key); it != ints.end() && it->second != 0)
                value = it->second;
            else if (auto f = floats.find(g.key); f != floats.end() && f->second != 0.0f)
                value = static_cast<int>(f->second);
            else if (auto d = doubles.find(g.key); d != doubles.end())
                value = static_cast<int>(d->second);
            float amount = static_cast<float>(value) - g.start;
            // Clamped from above only, so progress stops at 1 but could go below 0 if the start
            // were larger than the value. For STAT_6 the amount is 18, the progress 0.018 and the
            // text "18/1000".
            if (amount > g.target) amount = g.target;
            g.progress = amount / g.target;
            // Clearing leaves the string's capacity in place, so later passes write over the same
            // storage.
            g.text.clear();
            Append(g.text, amount);
            g.text.push_back('/');
            Append(g.text, g.target);
        }
        benchmark::DoNotOptimize(goals.data());
    }
};

// The allocations of `work` per call, over `calls` calls.
template <class Work>
double AllocationsPerCall(int calls, Work&& work)
{
    // Works by difference: whatever was allocated before this point drops out, and everything
    // allocated during the calls counts, whoever asked for it. `calls` must be above zero because
    // it is the divisor.
    const long long before = bench::Allocations();
    for (int i = 0; i < calls; ++i) work();
    return static_cast<double>(bench::Allocations() - before) / static_cast<double>(calls);
}

void BM_QuestRefresh(benchmark::State& state)
{
    platform::engine::Log::SetEnabled(false);
    QuestWorld world;
    PlainQuests plain;
    world.system->RefreshAllGroups(); // texts reach their steady length
    plain.Refresh();
    // Counted in a run of its own before the side-by-side timing, so allocations made by the
    // timing itself stay out of the figure.
    const double allocations = AllocationsPerCall(100, [&] { world.system->RefreshAllGroups(); });
    bench::SideBySide(state, [&] { world.system->RefreshAllGroups(); }, [&] { plain.Refresh(); });
    state.counters["allocs/refresh"] = allocations;
}
BENCHMARK(BM_QuestRefresh);

void BM_QuestRefreshPlainLoop(benchmark::State& state)
{
    PlainQuests plain;
    plain.Refresh();
    // Read after the first refresh, so the growth of the texts is not charged to the measured
    // passes.
    const long long before = bench::Allocations();
    for (auto _ : state) plain.Refresh();
    state.counters["allocs/refresh"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuestRefreshPlainLoop);

// ---- the visitors ----

constexpr float kFrame = 1.0f / 60.0f;
// Sixty frames add up to about one second, so a run reaches the once-a-second work about once.
// Rounding in the sum can move that work by a frame, since the remainder is carried into the next
// run.
constexpr int kFramesPerRun = 60;

// A video is always on offer, so the conditions run to their end.
class AlwaysAVideo final : public meta::video::Primary::IVideoService {
public:
    std::int32_t TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string&, std::shared_ptr<meta::video::Primary::IVideoEventsListener>) override {}
    void Tick(float) override {}
};

// The booted game (the real boot against the built-in server, the shipped content, every district bound),
// and beside its own visitors a clock of the same game's visitors over a video source that always has one.
class VisitorsWorld {
public:
    // Reports failure through `error` instead of throwing. Each early return leaves the later
    // members null, so callers must test `error` before they use the world, and the destructor has
    // to cope with a half-built one.
    VisitorsWorld()
        : _folder(std::filesystem::temp_directory_path() / ("bench_meta_frame_" + std::to_string(::getpid())))
    {
        // The folder name contains the process id, so parallel runs do not share it; removing it
        // first clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _game = std::make_unique<scntest::BootedGame>(_folder);
        if (!_game->StepUntilPlaying()) {
            error = "the game scene never started playing";
            return;
        }
        game = _game->GameContainer();
        // Nobody touches the screen while the districts load: this player never idles out.
        if (auto settings = game->TryResolve<kernel::KernelSettings>())
            settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
        if (!BindEveryDistrict()) {
            error = "a district scene did not bind";
            return;
        }
        stations = game->TryResolve<game::stations::IFireStationsSystem>();
        tutorials = game->TryResolve<meta::tutorials::Primary::ITutorialsService>();
        // A second container created over the game's one. It gets its own video binding and
        // visitors, while the game's own visitors stay as they are.
        _visitors = platform::di::Container::Create(game, "bench visitors");
        _visitors->Bind<meta::video::Primary::IVideoService>().FromInstance(
            std::static_pointer_cast<meta::video::Primary::IVideoService>(video));
        meta::VipGameInstaller installer;
        _visitors->Install(installer);
        if (!_visitors->Build()) {
            error = "the visitors did not compose";
            return;
        }
        // The cast to the concrete class is needed for the list of controllers used below and by
        // the benchmark; a null result means there is no clock to measure.
        vips = std::dynamic_pointer_cast<meta::VipService>(_visitors->Resolve<meta::IVipService>());
        if (!vips) {
            error = "no visitor clock";
            return;
        }
        vips->Initialize();
        // Waiting for good: the measured seconds never reach a visitor's delay.
        for (const auto& vip : vips->VipControllers()) vip->Model().Delay = std::numeric_limits<float>::max();
        // PlainVisitors has a fixed array of three, and BM_VipTick reads one controller for each
        // of its entries, so any other count has to stop the benchmark.
        if (vips->VipControllers().size() != 3) error = "the shipped balance does not hold three visitors";
    }
    // Tears down from the outside in: the clock, its container, the pointers taken from the game,
    // then the game itself. The folder goes last, once the game that was given it is gone. The
    // null checks cover a constructor that returned early.
    ~VisitorsWorld()
    {
        if (vips) vips->Dispose();
        vips.reset();
        if (_visitors) _visitors->Dispose();
        _visitors.reset();
        stations.reset();
        tutorials.reset();
        game.reset();
        _game.reset();
        std::filesystem::remove_all(_folder);
    }

    // Empty means that the world is complete and may be measured.
    std::string error;
    std::shared_ptr<platform::di::Container> game;
    std::shared_ptr<AlwaysAVideo> video = std::make_shared<AlwaysAVideo>();
    std::shared_ptr<meta::VipService> vips;
    std::shared_ptr<game::stations::IFireStationsSystem> stations;
    std::shared_ptr<meta::tutorials::Primary::ITutorialsService> tutorials;

private:
    // Needs `game` and `_game` to be set already. It stops at the first district that fails,
    // leaving the earlier ones unlocked and loaded.
    bool BindEveryDistrict()
    {
        auto districts = game->TryResolve<game::districts::IDistrictsSystem>();
        if (!districts) return false;
        for (const auto& district : districts->Districts()) {
            if (district->IsUnlocked()) continue;
            district->UnlockFree();
            auto load = district->Scene()->LoadScene();
            // The load moves on only while the application is stepped, so it is driven by hand
            // here. The limit of 1,800 steps of 1/60 s allows thirty seconds of game time, after
            // which the district counts as failed instead of hanging the benchmark.
            for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) _game->app->Step(kFrame);
            // A finished load is not enough: without a view the district is not bound, and its
            // part of the measured work would be absent.
            if (!load.IsDone() || !district->View()) return false;
        }
        return true;
    }

    std::filesystem::path _folder;
    std::unique_ptr<scntest::BootedGame> _game;
    std::shared_ptr<platform::di::Container> _visitors;
};

// The same clock over flat fields: the carried time, each visitor's wait, the stations' water and the two
// flags the game's conditions read.
struct PlainVisitors {
    struct Visitor {
        // Marks a visitor that may come only while some station is short of water.
        bool water = false;
        bool shown = false;
        float elapsed = 0.0f;
        // With the largest float as delay a visitor is never due. Adding 1.0f to `elapsed` stops
        // having an effect at 16,777,216, far below it.
        float delay = std::numeric_limits<float>::max();
    };
    std::array<Visitor, 3> visitors;
    // A copy of the amounts taken at set-up; nothing here changes it while the clock runs.
    std::vector<float> water;
    // Neither this pointer nor `video` is owned or checked for null. Both must be set before the
    // first full second passes, because Allowed reads through them.
    const bool* tutorialRunning = nullptr;
    AlwaysAVideo* video = nullptr;
    float accumulated = 0.0f;
    int shows = 0;

    // One station below the minimum is enough for a water visitor, and the scan stops there; with
    // no stations at all such a visitor is refused. Other visitors skip the scan and depend only
    // on the tutorial flag and the video source.
    bool Allowed(const Visitor& v) const
    {
        if (v.water) {
            bool nearlyEmpty = false;
            for (float amount : water)
                if (amount < meta::VipConditionService::WATER_AMOUNT_MIN) {
                    nearlyEmpty = true;
                    break;
                }
            if (!nearlyEmpty) return false;
        }
        if (*tutorialRunning) return false;
        return video->HasVideo();
    }
    void Tick(float dt)
    {
        accumulated += dt;
        if (accumulated < 1.0f) return;
        // Subtracting keeps the remainder, where setting zero would lose it. One call takes off at
        // most one second: a step of 2.5 leaves 1.5, and the next call handles another second.
        accumulated -= 1.0f;
        for (Visitor& v : visitors) {
            if (v.shown) continue;
            v.elapsed += 1.0f;
            // Allowed stands first on purpose of the measurement: the conditions run every counted
            // second even though the delay is far off. With the operands swapped, the
            // short-circuit would skip them and the baseline would do almost nothing.
            if (!Allowed(v) || v.elapsed < v.delay) continue;
            v.shown = true;
            ++shows;
        }
    }
};

void BM_VipTick(benchmark::State& state)
{
    platform::engine::Log::SetEnabled(false);
    VisitorsWorld world;
    // Checked before anything else is read from the world, because its pointers may be null after
    // a failure. SkipWithError marks the result as failed, and the return keeps the timed loop
    // from starting.
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    PlainVisitors plain;
    // Read once and held in a local, because `plain` keeps its address; it must live as long as
    // the timed calls. Without a tutorials service it counts as not running.
    const bool tutorialRunning = world.tutorials && world.tutorials->IsAnyTutorialRunning();
    plain.tutorialRunning = &tutorialRunning;
    plain.video = world.video.get();
    // Indexing the controllers by the array's size relies on the check for three visitors in
    // VisitorsWorld.
    for (size_t i = 0; i < plain.visitors.size(); ++i) plain.visitors[i].water = world.vips->VipControllers()[i]->Model().StaticId == "WATER_VIP";
    // Used as a plain walk over the stations: the callback returns false each time, so no station
    // ends the search. A station without a deposit adds no amount.
    world.stations->Any([&plain](const game::stations::FireStationController& station) {
        if (station.Deposit()) plain.water.push_back(station.Deposit()->Amount());
        return false;
    });
    auto subject = [&] {
        for (int f = 0; f < kFramesPerRun; ++f) world.vips->Tick(kFrame);
    };
    auto baseline = [&] {
        for (int f = 0; f < kFramesPerRun; ++f) plain.Tick(kFrame);
        benchmark::DoNotOptimize(plain.shows);
    };
    // One unmeasured run first, so work done only the first time does not enter the allocation
    // count.
    subject();
    const double allocations = AllocationsPerCall(100, subject);
    bench::SideBySide(state, subject, baseline);
    state.counters["stations"] = static_cast<double>(plain.water.size());
    state.counters["allocs/60_frames"] = allocations;
}
// A fixed count makes the library call the function once with it. Otherwise it would search for a
// count by calling again with growing ones, and each call would boot the whole game.
BENCHMARK(BM_VipTick)->Iterations(20000);

void BM_VipPlainLoop(benchmark::State& state)
{
    AlwaysAVideo video;
    const bool tutorialRunning = false;
    PlainVisitors plain;
    plain.tutorialRunning = &tutorialRunning;
    plain.video = &video;
    // One of three visitors depends on water and four stations are given, so this loop runs on set
    // values and needs no booted game.
    plain.visitors[1].water = true;
    plain.water = {100.0f, 100.0f, 100.0f, 100.0f};
    const long long before = bench::Allocations();
    for (auto _ : state) {
        for (int f = 0; f < kFramesPerRun; ++f) plain.Tick(kFrame);
        benchmark::DoNotOptimize(plain.shows);
    }
    state.counters["allocs/60_frames"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VipPlainLoop);

// ---- the timed bonuses ----

class QuietBonusListener final : public meta::ITimedBonusEventListener {
public:
    // BM_TimedBonusTick shares one listener between both sides. PlainBonuses builds its
    // controllers directly and reports no creation, so this count comes from the service alone,
    // while a finish on either side raises `finished`.
    void OnTimedBonusCreated(meta::TimedBonusController&) override { ++created; }
    void OnTimedBonusFinished(meta::TimedBonusController&) override { ++finished; }
    void OnTimedBonusTick(meta::TimedBonusController&) override {}
    int created = 0;
    int finished = 0;
};

// Long enough for every iteration Google Benchmark may run, and still counted down exactly by 1/60 s steps.
constexpr float kBonusSeconds = 100000.0f;

struct PlainBonuses {
    std::array<meta::TimedBonusController, 2> bonuses{meta::TimedBonusController(meta::eTimedBonus::SpeedX2, {}, kBonusSeconds),
                                                      meta::TimedBonusController(meta::eTimedBonus::InfiniteDeposit, {}, kBonusSeconds)};
    // Not owned and not checked for null; it must be set before the first Tick.
    meta::ITimedBonusEventListener* listener = nullptr;
    void Tick(float dt)
    {
        for (auto& bonus : bonuses) {
            // The time is advanced before it is tested, so a bonus that runs out in this step
            // reports its finish and no tick for it.
            bonus.Tick(dt);
            if (bonus.RemainingSeconds <= 0.0f) listener->OnTimedBonusFinished(bonus);
            else listener->OnTimedBonusTick(bonus);
        }
    }
};

void BM_TimedBonusTick(benchmark::State& state)
{
    auto listener = std::make_shared<QuietBonusListener>();
    auto container = platform::di::Container::Create(nullptr, "bench timed bonuses");
    container->Bind<meta::ITimedBonusEventListener>().FromInstance(std::static_pointer_cast<meta::ITimedBonusEventListener>(listener));
    container->Bind<meta::ITimedBonusService>().To<meta::TimedBonusService>().AsSingle();
    container->Build();
    auto service = container->Resolve<meta::ITimedBonusService>();
    service->CreateTimedBonus(meta::eTimedBonus::SpeedX2, kBonusSeconds, nullptr);
    service->CreateTimedBonus(meta::eTimedBonus::InfiniteDeposit, kBonusSeconds, nullptr);
    PlainBonuses plain;
    plain.listener = listener.get();
    auto subject = [&] {
        for (int f = 0; f < kFramesPerRun; ++f) service->Tick(kFrame);
    };
    auto baseline = [&] {
        for (int f = 0; f < kFramesPerRun; ++f) plain.Tick(kFrame);
        benchmark::DoNotOptimize(plain.bonuses.data());
    };
    const double allocations = AllocationsPerCall(100, subject);
    bench::SideBySide(state, subject, baseline);
    state.counters["allocs/60_frames"] = allocations;
    // Shows that the measured frames had two running bonuses. If one had ended early, or had not
    // been created, the subject would have had less to do than the baseline, so the result is
    // marked as failed.
    if (listener->created != 2 || listener->finished != 0 || !service->IsTimedBonusActive(meta::eTimedBonus::SpeedX2) ||
        !service->IsTimedBonusActive(meta::eTimedBonus::InfiniteDeposit))
        state.SkipWithError("both bonuses were not running through the measured frames");
    // Comes after the check, which still asks the service from this container.
    container->Dispose();
}
BENCHMARK(BM_TimedBonusTick)->Iterations(20000);

void BM_TimedBonusPlainLoop(benchmark::State& state)
{
    QuietBonusListener listener;
    PlainBonuses plain;
    plain.listener = &listener;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        for (int f = 0; f < kFramesPerRun; ++f) plain.Tick(kFrame);
        benchmark::DoNotOptimize(plain.bonuses.data());
    }
    state.counters["allocs/60_frames"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
// 20,000 runs of 60 frames simulate about 20,000 seconds, well inside kBonusSeconds, so the
// baseline stays on its tick branch.
BENCHMARK(BM_TimedBonusPlainLoop)->Iterations(20000);

} // namespace

BENCHMARK_MAIN();
