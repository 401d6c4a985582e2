// The game screens of the big moments on the booted game (the real boot against the built-in local
// server, the real content, district 1): a steady game frame, minute frames included, with each screen
// open after its show (districts, laboratory, workshop, square, welcome-back, prestige), with the new
// district's overlay during its show, and with the prestige loading screen during its count, beside the
// same frame with only the main screen. Then
// the hot path of statistics writes: 1,000 fires put out in district 1 through the real statistics
// listener with the districts screen open, beside the same burst with it closed. The heap allocations
// counter is the number of operator-new calls per frame (or per write) after warm-up, on the frame's thread; the
// set-up waits until its server calls are answered (see SettleCalls), so no reply of theirs lands in the
// measured frames.
//
// BENCH_TRACE_ALLOCATIONS=1 prints where the measured screen frames allocate, by call site (see
// AllocationTrace.h).

#include "bench/support/BootedGame.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/AllocationTrace.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "kernel/KernelSettings.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"
#include "tests/ui/ui_RecordingFlow.h"
#include "ui/FireUISystem.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"
#include "ui/districts/DistrictsMenuController.h"
#include "game/away/AwaySimulationResult.h"
#include "game/models/StatisticConstants.h"
#include "game/squares/ISquaresSystem.h"
#include "ui/laboratory/LaboratoryMenuController.h"
#include "ui/laboratory/WorkshopMenuController.h"
#include "ui/prestige/PrestigeLoadingScreen.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

enum class Screen {
    Main,
    Districts,
    DistrictOverlay,
    Laboratory,
    Workshop,
    Square,
    WelcomeBack,
    Prestige,
    PrestigeLoading
};

// In the order of Screen, for the allocation trace's titles.
constexpr const char* kScreenNames[] = {"main",   "districts",    "district overlay", "laboratory",      "workshop",
                                        "square", "welcome-back", "prestige",         "prestige loading"};

class BootedGame : public bench::BootedGame {
public:
    BootedGame() : bench::BootedGame("bench_ui_screens_") {}
};

// One frame's time on this thread's own clock: the time the machine spends on other threads and programs
// stays out of it.
double TimedFrame(BootedGame& game)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    game.app->Step(kFrame);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e9 + static_cast<double>(end.tv_nsec - start.tv_nsec);
}
// What the two clock reads around a frame cost by themselves: it sits inside every timed frame on both
// sides of the ratio alike.
double TimedNothing()
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e9 + static_cast<double>(end.tv_nsec - start.tv_nsec);
}
// The typical frame: a burst of load on the machine, or the once-a-minute frame, moves a mean but not this.
double Median(std::vector<double>& samples)
{
    if (samples.empty()) return 0.0;
    auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// Opens the screen as the game does and lets its show end (the two timed ones are measured during it).
// False when it did not come up.
bool Open(BootedGame& game, Screen screen, kernel::IFsm& cinematic)
{
    auto flow = [&game](const char* event) {
        game.ui->UiFlow()->SendEvent(event);
        game.app->RunFrames(60, kFrame);
    };
    switch (screen) {
    case Screen::Main:
        return true;
    case Screen::Districts:
        flow("MAP_BUTTON_CLICKED");
        return game.ui->districtsMenuController->IsVisible();
    case Screen::DistrictOverlay:
        // The overlay alone, without the cinematic's payment and loading behind it.
        game.Container()->Resolve<game::GameSystem>()->SetFlows(nullptr, &cinematic);
        game.ui->districtCinematicMenuController->ShowMenu();
        return true;
    case Screen::Laboratory:
        flow("LAB_BUTTON_CLICKED");
        return game.ui->laboratoryMenuController->IsVisible();
    case Screen::Workshop:
        flow("WORKSHOP_BUTTON_CLICKED");
        return game.ui->workshopMenuController->IsVisible();
    case Screen::Square: {
        auto square = game.Container()->Resolve<game::squares::ISquaresSystem>()->FindById("D01_S01");
        if (!square) return false;
        game.ui->squareMenuController->SetUp(square);
        flow("SHOW_SQUARE_MENU");
        return game.ui->squareMenuController->IsVisible();
    }
    case Screen::WelcomeBack: {
        // A time away as the start-up simulation hands it over, shown the way the flow shows it.
        auto result = std::make_shared<game::AwaySimulationResult>();
        result->SetMoneyGenerated(123456.0);
        result->SetGameTimeElapsed(375);
        result->AddAmountDelta(game::StatisticConstants::GlobalFiresDown, 12);
        game.ui->welcomeBackMenuController->SetData(result);
        game.ui->welcomeBackMenuController->ShowMenu();
        game.app->RunFrames(60, kFrame);
        return game.ui->welcomeBackMenuController->IsVisible();
    }
    case Screen::Prestige:
        flow("PRESTIGE_BUTTON_CLICKED");
        return game.ui->prestigeMenuController->IsVisible();
    case Screen::PrestigeLoading: {
        // The count alone, without the prestige and the change of scene it covers.
        ui::PrestigeLoadingScreen* loading = game.ui->prestigeLoadingScreen.get();
        if (!loading) return false;
        loading->SetData({223.0, 1.0f, 4.0f});
        loading->Show();
        return true;
    }
    }
    return false;
}

void ScreenFrame(benchmark::State& state, Screen screen)
{
    BootedGame game;
    if (!game.Playing() || !game.ui) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    gameuitest::RecordingFlow cinematic;
    game.app->RunFrames(60 * 10, kFrame); // warm-up: caches and buffers of the first game minutes
    game.Settle();
    // The baseline in the same game just before the screen opens, as many frames as the measured loop: the
    // two halves of the ratio are taken moments apart on the same city, so a machine busy with other work
    // weighs on both alike.
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(state.max_iterations));
    for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i) samples.push_back(TimedFrame(game));
    const double main = Median(samples);
    if (!Open(game, screen, cinematic)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    game.app->RunFrames(2, kFrame);
    game.Settle();
    samples.clear();
    const long long before = bench::ThreadAllocations();
    bench::TraceBegin();
    for (auto _ : state) samples.push_back(TimedFrame(game));
    bench::TraceEnd(true);
    const long long allocations = bench::ThreadAllocations() - before;
    bench::TraceReport(kScreenNames[static_cast<int>(screen)]);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    const double opened = Median(samples);
    samples.clear();
    for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i) samples.push_back(TimedNothing());
    state.counters["clock_us"] = Median(samples) / 1000.0;
    state.counters["median_us"] = opened / 1000.0;
    state.counters["main_median_us"] = main / 1000.0;
    state.counters["ratio"] = main > 0.0 ? opened / main : 0.0;
    if (screen == Screen::DistrictOverlay && !cinematic.events.empty())
        state.SkipWithError("the overlay's show ended inside the measured frames");
    if (screen == Screen::PrestigeLoading && game.ui->prestigeLoadingScreen->HasFinishedShowing())
        state.SkipWithError("the loading screen's count ended inside the measured frames");
}
void BM_MainScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::Main); }
BENCHMARK(BM_MainScreenFrame)->Iterations(3000);
void BM_DistrictsScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::Districts); }
BENCHMARK(BM_DistrictsScreenFrame)->Iterations(3000);
// The show lasts 2.5 s: 140 frames fit inside it.
void BM_DistrictOverlayShowFrame(benchmark::State& state) { ScreenFrame(state, Screen::DistrictOverlay); }
BENCHMARK(BM_DistrictOverlayShowFrame)->Iterations(140);
void BM_LaboratoryScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::Laboratory); }
BENCHMARK(BM_LaboratoryScreenFrame)->Iterations(3000);
void BM_WorkshopScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::Workshop); }
BENCHMARK(BM_WorkshopScreenFrame)->Iterations(3000);
void BM_SquareScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::Square); }
BENCHMARK(BM_SquareScreenFrame)->Iterations(3000);
void BM_WelcomeBackScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::WelcomeBack); }
BENCHMARK(BM_WelcomeBackScreenFrame)->Iterations(3000);
void BM_PrestigeScreenFrame(benchmark::State& state) { ScreenFrame(state, Screen::Prestige); }
BENCHMARK(BM_PrestigeScreenFrame)->Iterations(3000);
// The count lasts 3.25 s: 180 frames fit inside it after the two of the opening.
void BM_PrestigeLoadingCountFrame(benchmark::State& state) { ScreenFrame(state, Screen::PrestigeLoading); }
BENCHMARK(BM_PrestigeLoadingCountFrame)->Iterations(180);

void StatBurst(benchmark::State& state, bool open)
{
    BootedGame game;
    if (!game.Playing() || !game.ui) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    game.app->RunFrames(60 * 10, kFrame);
    gameuitest::RecordingFlow cinematic;
    if (open && !Open(game, Screen::Districts, cinematic)) {
        state.SkipWithError("the districts screen did not open");
        return;
    }
    auto statistics = game.Container()->TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    if (!statistics || (open && !game.ui->districtsMenuController->IsVisible())) {
        state.SkipWithError("no statistics, or the districts screen did not open");
        return;
    }
    // The listener's key is a string it keeps: made here once, as it is, not once a write.
    const std::string key = "FIRES_EXTINGUISED_DISTRICT_01";
    statistics->AddDouble(key, 1); // warm
    long long writes = 0;
    const long long before = bench::ThreadAllocations();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) statistics->AddDouble(key, 1);
        writes += 1000;
    }
    state.counters["allocs/write"] =
        benchmark::Counter(static_cast<double>(bench::ThreadAllocations() - before) / static_cast<double>(writes));
}
void BM_DistrictsScreenStatBurst(benchmark::State& state) { StatBurst(state, true); }
BENCHMARK(BM_DistrictsScreenStatBurst)->Iterations(20);
void BM_DistrictsScreenStatBurstClosed(benchmark::State& state) { StatBurst(state, false); }
BENCHMARK(BM_DistrictsScreenStatBurstClosed)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
