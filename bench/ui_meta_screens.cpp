// A steady frame of the booted game with one meta screen open, beside the same game's frame with only the
// main screen, measured in the same run: the quests screen with its cards, the cards collection with its
// card panel open, the pack popup ticking its buy button, the prizes screen waiting on a card with its
// per-frame label on, and the shop, settings and video-profits screens opened through the interface flow.
// Each case reports the median frame of both, their ratio and the heap allocations per open frame.

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/models/FireStaticModel.h"
#include "kernel/KernelSettings.h"
#include "kernel/fsm/IFsm.h"
#include "meta/cards/ICardsService.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "server/calls/BuiltinServer.h"
#include "ui/FireUISystem.h"
#include "ui/framework/Menu.h"
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/quests/QuestsMenuController.h"

#include <benchmark/benchmark.h>

#include <chrono>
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
constexpr int kMainFrames = 600;

// The game booted once for every case.
struct Game {
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
    std::shared_ptr<platform::di::Container> c;
    std::shared_ptr<ui::FireUISystem> ui;

    bool Boot()
    {
        folder = std::filesystem::temp_directory_path() / ("bench_ui_meta_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        server = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
            FIRE_CONTENT_DIR, app->Facts().persistentDataPath, app->Facts().developmentBuild));
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        auto playing = [&] {
            platform::engine::Scene scene = app->Scenes().GetSceneByName("Ravi - Vezo");
            if (!scene.IsValid()) return false;
            auto container = platform::di::Contexts::Current().SceneContainer(scene);
            auto system = container && container->IsBuilt() ? container->TryResolve<game::GameSystem>() : nullptr;
            if (system && system->IsPlaying()) c = container;
            return system && system->IsPlaying();
        };
        for (int i = 0; i < 60 * 60 && !playing(); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!c) return false;
        if (auto settings = c->TryResolve<kernel::KernelSettings>())
            settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ui = c->Resolve<ui::FireUISystem>();
        app->RunFrames(60 * 20, kFrame);
        return true;
    }
    void Send(const char* event) const
    {
        if (kernel::IFsm* flow = ui->UiFlow()) flow->SendEvent(event);
    }
};

Game* TheGame()
{
    static Game* game = [] {
        auto* g = new Game();
        if (!g->Boot()) {
            delete g;
            return static_cast<Game*>(nullptr);
        }
        return g;
    }();
    return game;
}

double MedianFrame(platform::engine::Application& app, int frames)
{
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        app.Step(kFrame);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    return bench::Median(times);
}

// Main-only frames, then the screen opened by `open` and settled, its frames counted, then `close`.
void Screen(benchmark::State& state, const char* menuName, const std::function<void(Game&)>& open,
            const std::function<void(Game&)>& close)
{
    Game* game = TheGame();
    if (!game) {
        state.SkipWithError("the game scene never started playing");
        return;
    }
    auto& app = *game->app;
    const double mainOnly = MedianFrame(app, kMainFrames);
    open(*game);
    app.RunFrames(60 * 6, kFrame);
    // The main screen is the stack's base, not on it: none names it.
    bool shown = menuName == nullptr;
    for (ui::Menu* menu : game->ui->MenusStackList())
        shown = shown || (menuName && menu->MenuName() == menuName && menu->IsVisible());
    if (!shown) {
        state.SkipWithError((std::string(menuName) + " is not open").c_str());
        close(*game);
        return;
    }
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    const long long before = bench::Allocations();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        app.Step(kFrame);
        if (times.size() < times.capacity())
            times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    const long long made = bench::Allocations() - before;
    close(*game);
    app.RunFrames(60 * 3, kFrame);
    const double screen = bench::Median(times);
    state.counters["main_frame_us"] = mainOnly;
    state.counters["screen_frame_us"] = screen;
    state.counters["ratio"] = mainOnly > 0.0 ? screen / mainOnly : 0.0;
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

void CloseFlow(Game& g) { g.Send("CLOSE_BUTTON_CLICKED"); }

void BM_MainOnly(benchmark::State& state)
{
    Screen(state, nullptr, [](Game&) {}, [](Game&) {});
}
BENCHMARK(BM_MainOnly)->Iterations(3000);

void BM_Quests(benchmark::State& state)
{
    Screen(state, "QuestsMenu", [](Game& g) { g.Send("QUESTS_BUTTON_CLICKED"); }, CloseFlow);
}
BENCHMARK(BM_Quests)->Iterations(3000);

void BM_CardsCollectionWithPanel(benchmark::State& state)
{
    Screen(
        state, "CardsCollectionMenu",
        [](Game& g) {
            g.Send("CARDS_BUTTON_CLICKED");
            g.app->RunFrames(60, kFrame);
            auto statics = g.c->Resolve<game::FireStaticModel>();
            if (auto* menu = g.ui->cardsCollectionMenuController->GetMenu())
                if (auto card = statics->FindCardStaticModel(statics->CardsIds().front())) menu->ShowCardInfoWidget(*card);
        },
        [](Game& g) {
            if (auto* menu = g.ui->cardsCollectionMenuController->GetMenu())
                if (auto* panel = menu->Panel()) panel->Hide();
            g.app->RunFrames(30, kFrame);
            CloseFlow(g);
        });
}
BENCHMARK(BM_CardsCollectionWithPanel)->Iterations(3000);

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
BENCHMARK(BM_PackPopup)->Iterations(3000);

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
        },
        [](Game& g) {
            if (auto* menu = g.ui->gachaPrizesMenuController->GetMenu()) menu->OnPress();
        });
}
BENCHMARK(BM_PrizesWaiting)->Iterations(3000);

void BM_Shop(benchmark::State& state)
{
    Screen(state, "ShopMenu", [](Game& g) { g.Send("SHOP_BUTTON_CLICKED"); }, CloseFlow);
}
BENCHMARK(BM_Shop)->Iterations(3000);

void BM_Settings(benchmark::State& state)
{
    Screen(state, "SettingsMenu", [](Game& g) { g.Send("SETTINGS_BUTTON_CLICKED"); }, CloseFlow);
}
BENCHMARK(BM_Settings)->Iterations(3000);

void BM_VideoProfits(benchmark::State& state)
{
    Screen(state, "VideoProfitsMenu", [](Game& g) { g.Send("VIDEO_PROFITS_BUTTON_CLICKED"); }, CloseFlow);
}
BENCHMARK(BM_VideoProfits)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
