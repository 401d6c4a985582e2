// A steady frame of the booted game with one meta screen open, beside the same game's frame with only the
// main screen, measured in the same run. Throughout, the double-income button counts down (its countdown is
// written every tick) and the three VIP badges are up. The screens: the shop, the pack popup ticking its
// buy button, the prizes screen waiting on a card with its per-frame label on, the cards collection with its
// card panel open, the quests screen with its cards, settings, the VIP screen and video profits.
//
// The city's own work drifts as fires come and go, so each case alternates rounds of main-screen frames
// and screen frames and takes the median of each: `main_frame_us`, `screen_frame_us`, their `ratio`, and
// the heap allocations per steady frame of both (`allocs/steady_frame` with the screen open,
// `main_allocs/steady_frame`). The event frames (see FrameEvents: a fire starting or going out, a building
// swapping its visual, the game showing or hiding a menu of its own) are counted apart (`event_frames`, `main_event_frames`); `allocs/frame` and
// `main_allocs/frame` are over every frame. The allocations are the frame's (see FrameAllocations): the
// built-in server's and the HTTP client's threads are left out. Every set-up step that may call the
// server is followed by a settle until its replies are handled (see SettleCalls).
// `badges` and `countdown` say that the bar and the button stayed as set up.
//
// BENCH_TRACE_ALLOCATIONS=1 prints where the measured frames allocate, by call site (see AllocationTrace.h).

#include "bench/support/CountingAllocator.h"
#include "bench/support/AllocationTrace.h"
#include "bench/support/BootedGame.h"
#include "bench/support/FrameEvents.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/dangers/IDangersService.h"
#include "game/models/FireStaticModel.h"
#include "kernel/KernelSettings.h"
#include "kernel/fsm/IFsm.h"
#include "kernel/time/ITimeService.h"
#include "meta/IVipService.h"
#include "meta/cards/ICardsService.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"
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
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/framework/Menu.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/quests/QuestsMenuController.h"
#include "ui/vip/VipMenuController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRounds = 6;
constexpr int kFramesPerHalf = 400;
constexpr int kSettleFrames = 120;

// The game booted once for every case.
struct Game {
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    server::BuiltinServer server;
    std::shared_ptr<platform::di::Container> c;
    std::shared_ptr<ui::FireUISystem> ui;
    meta::FireVipController* money = nullptr;
    std::shared_ptr<game::IDangersService> dangers;
    std::shared_ptr<kernel::ITimeService> time;
    bench::FrameEvents events;
    bool ready = false;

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
    void Run(int frames) const { app->RunFrames(frames, kFrame); }
    bool Settle() const { return bench::SettleCalls(*app, c.get(), kFrame); }
    void Send(const char* event) const
    {
        if (kernel::IFsm* flow = ui->UiFlow()) flow->SendEvent(event);
    }

    void Boot()
    {
        folder = std::filesystem::temp_directory_path() / ("bench_ui_meta_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.seed = 5;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        server = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app->Facts().persistentDataPath,
                                                        app->Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        for (int i = 0; i < 60 * 60 && !Playing(); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!Playing()) return;
        c = GameContainer();
        Settle();
        ui = c->TryResolve<ui::FireUISystem>();
        if (auto settings = c->TryResolve<kernel::KernelSettings>())
            settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
        // The double-income button counting down, and every visitor's badge up.
        auto tutorials = c->TryResolve<meta::tutorials::Secondary::ITutorialProgressService>();
        auto profits = c->TryResolve<meta::video::Secondary::IVideoProfitsService>();
        auto vips = std::dynamic_pointer_cast<meta::VipService>(c->TryResolve<meta::IVipService>());
        if (!ui || !tutorials || !profits || !vips) return;
        meta::tutorials::TutorialsPersistentData done = tutorials->GeneratePersistentData();
        done.completedTutorials.push_back("SECOND_VEHICLE");
        tutorials->LoadPersistentData(done);
        profits->Load(meta::video::Secondary::VideoProfitsSaveModel{20000.0f});
        for (const auto& vip : vips->VipControllers()) {
            auto* fire = dynamic_cast<meta::FireVipController*>(vip.get());
            if (!fire) continue;
            ui->ShowVipWidget(fire);
            if (fire->FireModel().VipType == meta::eVipType::Money) money = fire;
        }
        Run(60 * 20);
        Settle();
        dangers = c->TryResolve<game::IDangersService>();
        time = c->TryResolve<kernel::ITimeService>();
        events.dangers = dangers.get();
        events.time = time.get();
        events.world = &app->GetWorld();
        events.menus = ui.get();
        ready = money != nullptr;
    }
    void Quit()
    {
        events = {};
        dangers.reset();
        time.reset();
        ui.reset();
        c.reset();
        if (app && !app->HasQuit()) app->Quit();
        app.reset();
        server = {};
        std::filesystem::remove_all(folder);
    }

    int BadgesShown() const
    {
        int shown = 0;
        if (auto* bar = ui->_vipBar.get())
            for (auto* badge : {bar->_moneyWidget.get(), bar->_waterWidget.get(), bar->_vehicleSpeedWidget.get()})
                shown += badge && badge->IsVisible() ? 1 : 0;
        return shown;
    }
    bool CountingDown() const
    {
        auto* main = ui->MainMenu();
        auto* button = main ? main->_videoProfitsButton.get() : nullptr;
        return button && button->CurrentState() == ui::VideoProfitsButtonWidget::State::VideoActive;
    }
    bool Shows(const char* menuName) const
    {
        for (ui::Menu* menu : ui->MenusStackList())
            if (menu->MenuName() == menuName && menu->IsVisible()) return true;
        return false;
    }
};

Game* g_game = nullptr;

// The trace records the steady frames' allocations.
struct Half {
    std::vector<double> times;
    long long allocations = 0;
    long long frames = 0;
    long long steadyAllocations = 0;
    long long eventFrames = 0;

    void Measure(platform::engine::Application& app, bench::FrameEvents& events, int frames)
    {
        events.Take();
        for (int i = 0; i < frames; ++i) {
            const bench::FrameEvents before = events;
            const long long made = bench::FrameAllocations();
            bench::TraceBegin();
            const auto t0 = std::chrono::steady_clock::now();
            app.Step(kFrame);
            times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            const long long frame = bench::FrameAllocations() - made;
            events.Take();
            const bool steady = !(events != before);
            bench::TraceEnd(steady);
            allocations += frame;
            if (steady)
                steadyAllocations += frame;
            else
                ++eventFrames;
        }
        this->frames += frames;
    }
    double PerFrame() const { return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0; }
    double PerSteadyFrame() const
    {
        const long long steady = frames - eventFrames;
        return steady > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steady) : 0.0;
    }
};

// Each iteration is a round: main-screen frames, then the screen opened by `open` and settled, its frames,
// then `close` and a settle. A null `menuName` is the main screen alone on both sides.
void Screen(benchmark::State& state, const char* menuName, const std::function<void(Game&)>& open,
            const std::function<void(Game&)>& close)
{
    Game* game = g_game;
    if (!game || !game->ready) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    auto& app = *game->app;
    Half main;
    Half screen;
    main.times.reserve(kRounds * kFramesPerHalf);
    screen.times.reserve(kRounds * kFramesPerHalf);
    int badges = 3;
    bool countdown = true;
    for (auto _ : state) {
        main.Measure(app, game->events, kFramesPerHalf);
        if (open) open(*game);
        game->Run(kSettleFrames);
        game->Settle();
        if (menuName && !game->Shows(menuName)) {
            state.SkipWithError((std::string(menuName) + " is not open").c_str());
            if (close) close(*game);
            game->Run(kSettleFrames);
            game->Settle();
            return;
        }
        const size_t first = screen.times.size();
        screen.Measure(app, game->events, kFramesPerHalf);
        double sum = 0.0;
        for (size_t i = first; i < screen.times.size(); ++i) sum += screen.times[i];
        state.SetIterationTime(sum * 1e-6 / kFramesPerHalf);
        badges = std::min(badges, game->BadgesShown());
        countdown = countdown && game->CountingDown();
        if (close) close(*game);
        game->Run(kSettleFrames);
        game->Settle();
    }
    bench::TraceReport(menuName ? menuName : "the main screen");
    const double mainUs = bench::Median(main.times);
    const double screenUs = bench::Median(screen.times);
    state.counters["main_frame_us"] = mainUs;
    state.counters["screen_frame_us"] = screenUs;
    state.counters["ratio"] = mainUs > 0.0 ? screenUs / mainUs : 0.0;
    state.counters["allocs/steady_frame"] = screen.PerSteadyFrame();
    state.counters["main_allocs/steady_frame"] = main.PerSteadyFrame();
    state.counters["event_frames"] = static_cast<double>(screen.eventFrames);
    state.counters["main_event_frames"] = static_cast<double>(main.eventFrames);
    state.counters["allocs/frame"] = screen.PerFrame();
    state.counters["main_allocs/frame"] = main.PerFrame();
    state.counters["badges"] = badges;
    state.counters["countdown"] = countdown ? 1.0 : 0.0;
}

void CloseFlow(Game& g) { g.Send("CLOSE_BUTTON_CLICKED"); }

void BM_MainOnly(benchmark::State& state) { Screen(state, nullptr, nullptr, nullptr); }

void BM_Shop(benchmark::State& state)
{
    Screen(state, "ShopMenu", [](Game& g) { g.Send("SHOP_BUTTON_CLICKED"); }, CloseFlow);
}

void BM_PackPopup(benchmark::State& state)
{
    Screen(
        state, "SpinInfoPopup",
        [](Game& g) {
            auto statics = g.c->Resolve<game::FireStaticModel>();
            auto spin = std::dynamic_pointer_cast<meta::FireGachaSpinStaticModel>(statics->GetGachaSpin("BASIC_GACHA_SPIN"));
            if (spin) g.ui->spinInfoPopupController->ShowMenu(*spin);
        },
        [](Game& g) { g.ui->spinInfoPopupController->HideMenu(); });
}

void BM_PrizesWaiting(benchmark::State& state)
{
    Screen(
        state, "GachaPrizesMenu",
        [](Game& g) {
            auto statics = g.c->Resolve<game::FireStaticModel>();
            auto cards = g.c->Resolve<meta::ICardsService>();
            auto result = meta::CardPackOpeningResult::Success("BASIC_GACHA_SPIN");
            const std::string id = statics->CardsIds().back();
            result.cards.push_back(cards->Find(id)->Model);
            result.AddFragments(id, 1);
            g.ui->gachaPrizesMenuController->SetData(result);
            g.Send("SHOW_GACHA_PRIZES_MENU");
            // The card's sequence ends within the settle; from then on the bar's label is written every frame.
            g.Run(60 * 4);
        },
        [](Game& g) {
            if (auto* menu = g.ui->gachaPrizesMenuController->GetMenu()) menu->OnPress();
        });
}

void BM_CardsCollectionWithPanel(benchmark::State& state)
{
    Screen(
        state, "CardsCollectionMenu",
        [](Game& g) {
            g.Send("CARDS_BUTTON_CLICKED");
            g.Run(60);
            auto statics = g.c->Resolve<game::FireStaticModel>();
            if (auto* menu = g.ui->cardsCollectionMenuController->GetMenu())
                if (auto card = statics->FindCardStaticModel(statics->CardsIds().front())) menu->ShowCardInfoWidget(*card);
        },
        [](Game& g) {
            if (auto* menu = g.ui->cardsCollectionMenuController->GetMenu())
                if (auto* panel = menu->Panel()) panel->Hide();
            g.Run(30);
            CloseFlow(g);
        });
}

void BM_Quests(benchmark::State& state)
{
    Screen(state, "QuestsMenu", [](Game& g) { g.Send("QUESTS_BUTTON_CLICKED"); }, CloseFlow);
}

void BM_Settings(benchmark::State& state)
{
    Screen(state, "SettingsMenu", [](Game& g) { g.Send("SETTINGS_BUTTON_CLICKED"); }, CloseFlow);
}

void BM_Vip(benchmark::State& state)
{
    Screen(
        state, "VipMenu",
        [](Game& g) {
            g.ui->vipMenuController->SetData(g.money);
            g.ui->vipMenuController->ShowMenu();
        },
        [](Game& g) { g.ui->vipMenuController->HideMenu(); });
}

void BM_VideoProfits(benchmark::State& state)
{
    Screen(state, "VideoProfitsMenu", [](Game& g) { g.Send("VIDEO_PROFITS_BUTTON_CLICKED"); }, CloseFlow);
}

BENCHMARK(BM_MainOnly)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_Shop)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_PackPopup)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_PrizesWaiting)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_CardsCollectionWithPanel)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_Quests)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_Settings)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_Vip)->Iterations(kRounds)->UseManualTime();
BENCHMARK(BM_VideoProfits)->Iterations(kRounds)->UseManualTime();

} // namespace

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
