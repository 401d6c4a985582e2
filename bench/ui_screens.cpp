// The game screens of the big moments on the booted game (the real boot against the built-in local
// server, the real content, district 1): a steady game frame, minute frames included, with each screen
// open after its show (districts, laboratory, workshop, square, welcome-back, prestige), with the new
// district's overlay during its show, and with the prestige loading screen during its count, beside the
// same frame with only the main screen; beside the overlay's, its floor: the same frame with the overlay's
// parts put where the show puts them by plain writes, without the show's tweens. Then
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
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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

// The floor of the overlay's show frame beside it: the same frame with the overlay up and its parts put,
// frame by frame, where the show put them, by plain writes instead of the show's tweens. What is left is
// the interface's own work for those parts (the layout of what moved, the marks of the moves); the
// show's row above it adds the tween steps. The places are taken from a first game playing the show,
// over the frames the show's row measures, and put in a second game whose overlay has finished its show.
struct OverlayPartPose {
    glm::vec2 anchored{0.0f};
    glm::vec3 scale{1.0f};
    float groupAlpha = 1.0f;
    glm::vec4 color{1.0f};
    bool active = true;
};

void OverlayParts(platform::engine::Transform& t, std::vector<platform::engine::Transform*>& parts)
{
    parts.push_back(&t);
    for (platform::engine::Transform* child : t.children()) OverlayParts(*child, parts);
}

void ReadPose(const std::vector<platform::engine::Transform*>& parts, OverlayPartPose* pose)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        platform::engine::GameObject& g = *parts[i]->gameObject();
        OverlayPartPose& p = pose[i];
        if (auto* rect = g.GetComponent<platform::ui::RectTransform>()) p.anchored = rect->anchoredPosition();
        p.scale = parts[i]->localScale();
        if (auto* group = g.GetComponent<platform::ui::CanvasGroup>()) p.groupAlpha = group->alpha;
        if (auto* image = g.GetComponent<platform::ui::Image>()) p.color = image->color;
        p.active = g.activeSelf();
    }
}

// One write of the show's: what of which part took which value in a frame.
struct OverlayPartWrite {
    enum class Kind { Active, Anchored, Scale, GroupAlpha, Color } kind;
    size_t part;
    glm::vec4 value;
};

// The writes from one pose to the next: only what differs, as a tween's step changes only what it animates.
void PoseChanges(const OverlayPartPose* from, const OverlayPartPose* to, size_t count, std::vector<OverlayPartWrite>& out)
{
    using Kind = OverlayPartWrite::Kind;
    for (size_t i = 0; i < count; ++i) {
        const OverlayPartPose& a = from[i];
        const OverlayPartPose& b = to[i];
        if (a.active != b.active) out.push_back({Kind::Active, i, glm::vec4(b.active ? 1.0f : 0.0f)});
        if (a.anchored != b.anchored) out.push_back({Kind::Anchored, i, glm::vec4(b.anchored, 0.0f, 0.0f)});
        if (a.scale != b.scale) out.push_back({Kind::Scale, i, glm::vec4(b.scale, 0.0f)});
        if (a.groupAlpha != b.groupAlpha) out.push_back({Kind::GroupAlpha, i, glm::vec4(b.groupAlpha)});
        if (a.color != b.color) out.push_back({Kind::Color, i, b.color});
    }
}

// The parts' components, found once.
struct OverlayPartRefs {
    std::vector<platform::engine::Transform*> transforms;
    std::vector<platform::ui::RectTransform*> rects;
    std::vector<platform::ui::CanvasGroup*> groups;
    std::vector<platform::ui::Image*> images;

    explicit OverlayPartRefs(std::vector<platform::engine::Transform*> parts) : transforms(std::move(parts))
    {
        for (platform::engine::Transform* t : transforms) {
            rects.push_back(t->gameObject()->GetComponent<platform::ui::RectTransform>());
            groups.push_back(t->gameObject()->GetComponent<platform::ui::CanvasGroup>());
            images.push_back(t->gameObject()->GetComponent<platform::ui::Image>());
        }
    }

    void Put(const OverlayPartWrite* first, const OverlayPartWrite* last) const
    {
        using Kind = OverlayPartWrite::Kind;
        for (const OverlayPartWrite* w = first; w != last; ++w) {
            switch (w->kind) {
            case Kind::Active: transforms[w->part]->gameObject()->SetActive(w->value.x != 0.0f); break;
            case Kind::Anchored:
                if (rects[w->part]) rects[w->part]->SetAnchoredPosition(glm::vec2(w->value));
                break;
            case Kind::Scale: transforms[w->part]->SetLocalScale(glm::vec3(w->value)); break;
            case Kind::GroupAlpha:
                if (groups[w->part]) groups[w->part]->alpha = w->value.x;
                break;
            case Kind::Color:
                if (images[w->part]) images[w->part]->color = w->value;
                break;
            }
        }
    }
};

void BM_DistrictOverlayPlacedFrame(benchmark::State& state)
{
    const auto frames = static_cast<size_t>(state.max_iterations);
    std::vector<OverlayPartPose> poses;
    size_t count = 0;
    {
        // The show as its row measures it, read after each frame.
        BootedGame game;
        if (!game.Playing() || !game.ui) {
            state.SkipWithError("the game scene never started playing");
            return;
        }
        gameuitest::RecordingFlow cinematic;
        game.app->RunFrames(60 * 10, kFrame);
        game.Settle();
        Open(game, Screen::DistrictOverlay, cinematic);
        game.app->RunFrames(2, kFrame);
        game.Settle();
        std::vector<platform::engine::Transform*> parts;
        OverlayParts(*game.ui->districtCinematicMenuController->GetMenu()->transform(), parts);
        count = parts.size();
        poses.resize((frames + 1) * count);
        ReadPose(parts, poses.data());
        for (size_t f = 1; f <= frames; ++f) {
            game.app->Step(kFrame);
            ReadPose(parts, poses.data() + f * count);
        }
    }
    // Frame f's writes are writes[starts[f - 1], starts[f]).
    std::vector<OverlayPartWrite> writes;
    std::vector<size_t> starts{0};
    for (size_t f = 1; f <= frames; ++f) {
        PoseChanges(poses.data() + (f - 1) * count, poses.data() + f * count, count, writes);
        starts.push_back(writes.size());
    }
    BootedGame game;
    if (!game.Playing() || !game.ui) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    gameuitest::RecordingFlow cinematic;
    game.app->RunFrames(60 * 10, kFrame);
    game.Settle();
    std::vector<double> samples;
    samples.reserve(frames);
    for (size_t i = 0; i < frames; ++i) samples.push_back(TimedFrame(game));
    const double main = Median(samples);
    Open(game, Screen::DistrictOverlay, cinematic);
    game.app->RunFrames(60 * 3, kFrame); // the show ends
    ui::DistrictCinematicMenu* overlay = game.ui->districtCinematicMenuController->GetMenu();
    if (cinematic.events.empty() || !overlay) {
        state.SkipWithError("the overlay's show did not end");
        return;
    }
    for (const auto& particle : overlay->_particles)
        if (auto* effect = particle.get()) effect->Stop();
    std::vector<platform::engine::Transform*> parts;
    OverlayParts(*overlay->transform(), parts);
    if (parts.size() != count) {
        state.SkipWithError("the overlay's parts differ between the two games");
        return;
    }
    const OverlayPartRefs refs(parts);
    // The show's first pose, from the rest the show ended in.
    std::vector<OverlayPartPose> rest(count);
    ReadPose(parts, rest.data());
    std::vector<OverlayPartWrite> first;
    PoseChanges(rest.data(), poses.data(), count, first);
    refs.Put(first.data(), first.data() + first.size());
    game.app->RunFrames(2, kFrame);
    game.Settle();
    // The writes run in the tween phase, where the show's steps run.
    size_t frame = 0;
    const auto hook = game.app->AddHook(platform::engine::FramePhase::Tween, [&] {
        if (frame >= frames) return;
        refs.Put(writes.data() + starts[frame], writes.data() + starts[frame + 1]);
        ++frame;
    });
    samples.clear();
    const long long before = bench::ThreadAllocations();
    for (auto _ : state) samples.push_back(TimedFrame(game));
    const long long allocations = bench::ThreadAllocations() - before;
    game.app->RemoveHook(hook);
    const double placed = Median(samples);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["median_us"] = placed / 1000.0;
    state.counters["main_median_us"] = main / 1000.0;
    state.counters["ratio"] = main > 0.0 ? placed / main : 0.0;
}
BENCHMARK(BM_DistrictOverlayPlacedFrame)->Iterations(140);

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
