// A steady interface frame of the booted game with each of the meta screens open in turn, beside the same
// frame with only the main screen: the double-income button counts down every tick and the three VIP badges
// are up throughout. Each case reports its heap allocations per frame.

#include "bench/support/CountingAllocator.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "kernel/KernelSettings.h"
#include "kernel/fsm/IFsm.h"
#include "meta/IVipService.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/vip/FireVip.h"
#include "meta/vip/VipService.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "server/calls/BuiltinServer.h"
#include "ui/FireUISystem.h"
#include "ui/vip/VipMenuController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One booted game shared by all cases. Boot comes first, and ready stays false unless it gets to
// its end; Quit must be called explicitly, as no destructor does its ordered teardown.
struct Game {
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    server::BuiltinServer server;
    std::shared_ptr<platform::di::Container> c;
    std::shared_ptr<ui::FireUISystem> ui;
    meta::FireVipController* money = nullptr;
    bool ready = false;

    // Gives null until the scene is valid and its container is built, so Boot can poll it from the
    // first frame.
    std::shared_ptr<platform::di::Container> GameContainer() const
    {
        platform::engine::Scene scene = app->Scenes().GetSceneByName("Ravi - Vezo");
        if (!scene.IsValid()) return nullptr;
        auto container = platform::di::Contexts::Current().SceneContainer(scene);
        return container && container->IsBuilt() ? container : nullptr;
    }
    bool Playing() const
    {
        auto container = GameContainer();
        auto system = container ? container->TryResolve<game::GameSystem>() : nullptr;
        return system && system->IsPlaying();
    }
    // The added half rounds to the nearest frame: a quotient just under 60 would otherwise be cut
    // to 59. One second gives 60 frames.
    void Run(float seconds) { app->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Without a flow the event is dropped, but the second of frames still runs, which gives a
    // screen time to open or close.
    void Send(const char* event)
    {
        if (kernel::IFsm* flow = ui->UiFlow()) flow->SendEvent(event);
        Run(1.0f);
    }

    void Boot()
    {
        // The process id keeps runs at the same time out of each other's data, and the removal
        // clears whatever an earlier process with the same id left behind.
        folder = std::filesystem::temp_directory_path() / ("bench_ui_meta_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.seed = 5;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        // The server needs the data path and build kind from the application's facts, so it can
        // start only once the application exists.
        server = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app->Facts().persistentDataPath,
                                                        app->Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        // Gives up after 3,600 frames, a minute of game time. Steps advance only game time, so the
        // sleep lets real time pass as well, at least 7.2 seconds over the full loop.
        for (int i = 0; i < 60 * 60 && !Playing(); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Leaving here keeps ready false and ui null; Frames checks ready before it touches
        // either.
        if (!Playing()) return;
        c = GameContainer();
        ui = c->TryResolve<ui::FireUISystem>();
        // An infinite limit keeps a long measurement from being taken for inactivity. If the scene
        // or its settings are not found, the limit is left as it was.
        platform::engine::Scene boot = app->Scenes().GetSceneByName("Boot");
        if (auto bootContainer = platform::di::Contexts::Current().SceneContainer(boot))
            if (auto settings = bootContainer->TryResolve<kernel::KernelSettings>())
                settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
        // The double-income button counting down, and every visitor's badge up.
        auto tutorials = c->TryResolve<meta::tutorials::Secondary::ITutorialProgressService>();
        auto profits = c->TryResolve<meta::video::Secondary::IVideoProfitsService>();
        // The list of controllers is read from the concrete service, hence the cast; another
        // implementation gives null and ends the boot on the next line.
        auto vips = std::dynamic_pointer_cast<meta::VipService>(c->TryResolve<meta::IVipService>());
        if (!ui || !tutorials || !profits || !vips) return;
        // Adds one tutorial to the current progress and loads the whole back, so tutorials already
        // completed stay in the list.
        meta::tutorials::TutorialsPersistentData done = tutorials->GeneratePersistentData();
        done.completedTutorials.push_back("SECOND_VEHICLE");
        tutorials->LoadPersistentData(done);
        profits->Load(meta::video::Secondary::VideoProfitsSaveModel{20000.0f});
        // Controllers of another class are skipped. The money visitor is kept for BM_Vip; if there
        // were several, the last would be used.
        for (const auto& vip : vips->VipControllers()) {
            auto* fire = dynamic_cast<meta::FireVipController*>(vip.get());
            if (!fire) continue;
            ui->ShowVipWidget(fire);
            if (fire->FireModel().VipType == meta::eVipType::Money) money = fire;
        }
        // Two seconds of frames let the new widgets settle. The game counts as ready only with a
        // money visitor, because BM_Vip hands that pointer to its menu.
        Run(2.0f);
        ready = money != nullptr;
    }
    // Drops the shared interface and container first, so these references do not outlive the
    // application, then the application, the server and last the folder. It also works after a
    // failed boot, when some of them are still empty.
    void Quit()
    {
        ui.reset();
        c.reset();
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
        server = {};
        std::filesystem::remove_all(folder);
    }
};

// Benchmark functions receive only their state, so they reach the game through this pointer. It is
// set while the benchmarks run and cleared before the game is torn down.
Game* g_game = nullptr;

// wholeFrame: the application's whole frame (the city, the tweens and the interface). Otherwise the
// interface's own frame: the top bar, the flow, the main screen with its widgets and the screen on top.
void Frames(benchmark::State& state, const std::function<void()>& open, const std::function<void()>& close)
{
    const bool wholeFrame = state.range(0) != 0;
    Game& game = *g_game;
    // The return matters as much as the error: after a failed boot ui may be null, and the code
    // below dereferences it.
    if (!game.ready) {
        state.SkipWithError("the game did not boot");
        return;
    }
    if (open) open();
    ui::FireUISystem& ui = *game.ui;
    // A further second of interface frames, run in both modes before the allocation count is read,
    // so what is left of the opening is not counted.
    for (int i = 0; i < 60; ++i) ui.Tick(kFrame);
    long long frames = 0;
    const long long allocations = bench::Allocations();
    for (auto _ : state) {
        if (wholeFrame) game.app->Step(kFrame);
        else ui.Tick(kFrame);
        ++frames;
    }
    // 1 when a screen is on the stack, so that each case is seen to measure what it names.
    state.counters["stacked"] = ui.CurrentMenuInStack() && ui.CurrentMenuInStack()->IsVisible() ? 1.0 : 0.0;
    // Read before close runs, so closing the screen adds nothing to the figure.
    state.counters["allocs/frame"] =
        benchmark::Counter(frames ? static_cast<double>(bench::Allocations() - allocations) / frames : 0.0);
    // The library may call a case several times while it looks for an iteration count, and all
    // cases share one game, so each must leave the main screen as it found it.
    if (close) close();
}

void BM_MainScreenOnly(benchmark::State& state) { Frames(state, nullptr, nullptr); }
void BM_Shop(benchmark::State& state)
{
    Frames(state, [] { g_game->Send("SHOP_BUTTON_CLICKED"); }, [] { g_game->Send("CLOSE_BUTTON_CLICKED"); });
}
void BM_Settings(benchmark::State& state)
{
    Frames(state, [] { g_game->Send("SETTINGS_BUTTON_CLICKED"); }, [] { g_game->Send("CLOSE_BUTTON_CLICKED"); });
}
void BM_VideoProfits(benchmark::State& state)
{
    Frames(state, [] { g_game->Send("VIDEO_PROFITS_BUTTON_CLICKED"); }, [] { g_game->Send("CLOSE_BUTTON_CLICKED"); });
}
void BM_Vip(benchmark::State& state)
{
    // Opened through its controller instead of a flow event. The visitor is set before the menu is
    // shown, and each side runs its own second of frames, which Send does for the other screens.
    Frames(
        state,
        [] {
            g_game->ui->vipMenuController->SetData(g_game->money);
            g_game->ui->vipMenuController->ShowMenu();
            g_game->Run(1.0f);
        },
        [] {
            g_game->ui->vipMenuController->HideMenu();
            g_game->Run(1.0f);
        });
}

// Each case runs twice: 0 times the interface's tick alone, 1 the application's whole frame.
BENCHMARK(BM_MainScreenOnly)->Arg(0)->Arg(1);
BENCHMARK(BM_Shop)->Arg(0)->Arg(1);
BENCHMARK(BM_Settings)->Arg(0)->Arg(1);
BENCHMARK(BM_VideoProfits)->Arg(0)->Arg(1);
BENCHMARK(BM_Vip)->Arg(0)->Arg(1);

} // namespace

// Written out because the game has to boot between reading the arguments and running the cases,
// and quit after them. Unknown arguments end the program before the slow boot; a failed boot is
// reported by each case, not by the exit code.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Game game;
    game.Boot();
    g_game = &game;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_game = nullptr;
    game.Quit();
    return 0;
}
