// The top bar's counting: the money counter counting up each second with a collection folded into the
// running count every 15th frame (a rise, so its effect and sound play), the tech counter counting each
// second, and the money-per-second label's one-second count written with the delta format; beside a
// plain loop computing the same linear values over flat arrays and formatting them into reused strings.
// The counters' steady loop must not allocate: a run that does is reported as an error.
//
// Beside it, a steady frame of the whole interface root: the 21 game menus and popups with their
// controllers, the main menu and the top bar, one placeholder open and nothing moving, beside the bare
// engine-and-tween frame over the same objects (the root not ticked); and the floor under that row: the
// same frame with only the calls the interface owes each frame, made straight on their objects.

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/currencies/ICurrencyController.h"
#include "meta/formats/Formats.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "ui/header/AmountCount.h"
#include "ui/header/HeaderCurrencyWidget.h"
#include "ui/header/HeaderGemsWidget.h"
#include "tests/ui/game_Support.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "ui/cinematics/DisasterCinematicMenu.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/cinematics/DistrictCinematicMenu.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"
#include "ui/districts/DistrictsMenu.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/cards/CardsCollectionMenu.h"
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/FireHeader.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/cards/GachaPrizesMenu.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/laboratory/LaboratoryMenu.h"
#include "ui/laboratory/LaboratoryMenuController.h"
#include "ui/prestige/PrestigeMenu.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "ui/quests/QuestsMenu.h"
#include "ui/quests/QuestsMenuController.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/SettingsMenuController.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/squares/SquareMenu.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/cards/SpinInfoPopup.h"
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/videoprofits/VideoProfitsMenu.h"
#include "ui/videoprofits/VideoProfitsMenuController.h"
#include "ui/vip/VipMenu.h"
#include "ui/vip/VipMenuController.h"
#include "ui/welcomeback/WelcomeBackMenu.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "ui/laboratory/WorkshopMenu.h"
#include "ui/laboratory/WorkshopMenuController.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/ErrorPopupController.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/MessagePopupController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using platform::engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSecond = 60;
constexpr int kReaim = 15;

// One counter on the bar: amount label, effect and sound, tied to a currency that is always earned.
class Earned final : public game::currencies::ICurrencyController {
public:
    std::string CurrencyType() const override { return "Money"; }
    void AddAmount(double, const std::string&, const std::string&, const std::string&) override {}
    bool CanAffordCurrencyPrice(double) const override { return true; }
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return 1e12; }
    double GetAmount() const override { return 0; }
    double GetAmountPending() const override { return 0; }
    void Load() override {}
    void ResetCurrency() override {}
    void Save() override {}
    void SetAmount(double, const std::string&) override {}
    void SetAmountPending(double) override {}
    bool SpendAmount(double, const std::string&, const std::string&, const std::string&) override { return true; }
    void SetSendAnalytics(bool) override {}
};

ui::HeaderCurrencyWidget* Counter(const char* name, const std::shared_ptr<Earned>& currency)
{
    GameObject* object = GameObject::Create(name);
    auto* label = GameObject::Create("Amount", object->transform())->AddComponent<platform::ui::Text>();
    GameObject* fx = GameObject::Create("Fx", object->transform());
    fx->SetActive(false);
    auto* particles = fx->AddComponent<platform::engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    auto* audio = object->AddComponent<platform::engine::AudioSource>();
    audio->SetPlayOnAwake(false);
    audio->SetClip(std::make_shared<platform::engine::AudioClip>("coins", 0.3f));
    auto* widget = object->AddComponent<ui::HeaderCurrencyWidget>();
    widget->_amountLabel = label;
    widget->_fx = particles;
    widget->_audioSource = audio;
    widget->Initialize();
    widget->AssociateCurrency(currency);
    return widget;
}

// The plain form of one count: the same linear value, formatted into a string that keeps its buffer.
struct PlainCount {
    double from = 0, to = 0, value = 0;
    float elapsed = 0, duration = 0;
    bool running = false;
    std::string text;

    void Start(double a, double b, float seconds)
    {
        from = a;
        to = b;
        value = a;
        elapsed = 0;
        duration = seconds;
        running = true;
    }
    void Step(float dt)
    {
        if (!running) return;
        elapsed += dt;
        if (elapsed >= duration) {
            value = to;
            running = false;
        } else {
            value = from + (to - from) * (static_cast<double>(elapsed) / static_cast<double>(duration));
        }
    }
};

void BM_HeaderCounts_BesidePlainLoop(benchmark::State& state)
{
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    platform::engine::Application app(options);
    auto currency = std::make_shared<Earned>();
    ui::HeaderCurrencyWidget* money = Counter("MoneyWidget", currency);
    ui::HeaderCurrencyWidget* tech = Counter("TechWidget", currency);
    auto* perSecondLabel = GameObject::Create("MoneyPerSecond")->AddComponent<platform::ui::Text>();
    ui::AmountCount perSecond;
    double moneyTotal = 1.0e6, techTotal = 500.0, income = 1200.0;
    money->ShowAmount(moneyTotal);
    tech->ShowAmount(techTotal);

    // Frames numbered past the application's own, so no count is taken as started in the frame it steps.
    int frame = 1 << 20;
    auto subject = [&] {
        const int f = frame - (1 << 20);
        if (f % kSecond == 0) {
            moneyTotal += income;
            techTotal += 3.0;
            income += 1.0;
            money->ShowAmountOvertime(moneyTotal);
            tech->ShowAmountOvertime(techTotal);
            perSecond.Start(perSecond.To(), income, 1.0f, frame);
        } else if (f % kReaim == 0) {
            moneyTotal += 250.0;
            money->ShowAmount(moneyTotal);
        }
        money->AdvanceCount(kFrame, frame);
        tech->AdvanceCount(kFrame, frame);
        double shown = 0.0;
        if (perSecond.Advance(kFrame, frame, shown)) perSecondLabel->text = meta::Formats::ToNumberDeltaFormat(shown);
        ++frame;
        benchmark::DoNotOptimize(perSecondLabel->text.data());
    };

    PlainCount plainMoney, plainTech, plainPerSecond;
    double pMoney = 1.0e6, pTech = 500.0, pIncome = 1200.0;
    std::string moneyText, techText;
    int plainFrame = 0;
    auto baseline = [&] {
        const int f = plainFrame++;
        if (f % kSecond == 0) {
            pMoney += pIncome;
            pTech += 3.0;
            pIncome += 1.0;
            plainMoney.Start(plainMoney.value, pMoney, 1.0f);
            plainTech.Start(plainTech.value, pTech, 1.0f);
            plainPerSecond.Start(plainPerSecond.to, pIncome, 1.0f);
        } else if (f % kReaim == 0) {
            const double shift = 250.0;
            pMoney += shift;
            plainMoney.Start(std::max(0.0, plainMoney.value + shift), pMoney, plainMoney.duration - plainMoney.elapsed);
        }
        for (PlainCount* c : {&plainMoney, &plainTech, &plainPerSecond}) c->Step(kFrame);
        moneyText = meta::Formats::ToNumberFormat(plainMoney.value);
        techText = meta::Formats::ToNumberFormat(plainTech.value);
        plainPerSecond.text = meta::Formats::ToNumberDeltaFormat(plainPerSecond.value);
        benchmark::DoNotOptimize(moneyText.data());
        benchmark::DoNotOptimize(techText.data());
        benchmark::DoNotOptimize(plainPerSecond.text.data());
    };

    // Warm-up: every label has held its longest text once.
    for (int i = 0; i < 4 * kSecond; ++i) {
        subject();
        baseline();
    }
    long long allocations = 0;
    auto counted = [&] {
        const long long before = bench::Allocations();
        subject();
        allocations += bench::Allocations() - before;
    };
    bench::SideBySide(state, counted, baseline);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady frame of the counters allocated on the heap");
    app.Quit();
}
BENCHMARK(BM_HeaderCounts_BesidePlainLoop);

// A placeholder screen as the interface content makes it: full-screen background, title and close button.
template <class M>
M* Screen(gameuitest::MiniInterface& ui, const char* name)
{
    M* menu = ui.template Menu<M>(name);
    platform::engine::Transform* parent = menu->transform();
    GameObject::Create("Background", parent)->AddComponent<platform::ui::Image>();
    gameuitest::MiniInterface::Label("Title", parent)->text = name;
    gameuitest::MiniInterface::Button("CloseButton", parent);
    return menu;
}

platform::engine::ApplicationOptions QuietOptions()
{
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    return options;
}

// The whole interface root as the game holds it, settled with the main menu and one placeholder open.
struct SteadyInterface {
    platform::engine::Application app{QuietOptions()};
    gameuitest::MiniInterface ui;
    std::shared_ptr<Earned> currency = std::make_shared<Earned>();
    ui::FireUISystem& root = *ui.system;
    ui::FireHeader* header = nullptr;
    ui::FireMainMenu* mainMenu = nullptr;
    ui::SettingsMenu* settings = nullptr;

    SteadyInterface()
    {
        root.gameObject()->AddComponent<platform::ui::Canvas>();
        ui.Control(root.fireStationMenuController, Screen<ui::FireStationMenu>(ui, "FireStationMenu"));
        ui.Control(root.workshopMenuController, Screen<ui::WorkshopMenu>(ui, "WorkshopMenu"));
        ui.Control(root.laboratoryMenuController, Screen<ui::LaboratoryMenu>(ui, "LaboratoryMenu"));
        ui.Control(root.prestigeMenuController, Screen<ui::PrestigeMenu>(ui, "PrestigeMenu"));
        ui.Control(root.settingsMenuControler, settings = Screen<ui::SettingsMenu>(ui, "SettingsMenu"));
        ui.Control(root.districtsMenuController, Screen<ui::DistrictsMenu>(ui, "DistrictsMenu"));
        ui.Control(root.questsMenuController, Screen<ui::QuestsMenu>(ui, "QuestsMenu"));
        ui.Control(root.videoProfitsMenuController, Screen<ui::VideoProfitsMenu>(ui, "VideoProfitsMenu"));
        ui.Control(root.welcomeBackMenuController, Screen<ui::WelcomeBackMenu>(ui, "WelcomeBackMenu"));
        ui.Control(root.vipMenuController, Screen<ui::VipMenu>(ui, "VipMenu"));
        ui.Control(root.squareMenuController, Screen<ui::SquareMenu>(ui, "SquareMenu"));
        ui.Control(root.gachaPrizesMenuController, Screen<ui::GachaPrizesMenu>(ui, "GachaPrizesMenu"));
        ui.Control(root.cardsCollectionMenuController, Screen<ui::CardsCollectionMenu>(ui, "CardsCollectionMenu"));
        ui.Control(root.shopMenuController, Screen<ui::ShopMenu>(ui, "ShopMenu"));
        ui.Control(root.disasterCinematicMenuController, Screen<ui::DisasterCinematicMenu>(ui, "DisasterCinematicMenu"));
        ui.Control(root.districtCinematicMenuController, Screen<ui::DistrictCinematicMenu>(ui, "DistrictCinematicMenu"));
        ui.Control(root.spinInfoPopupController, Screen<ui::SpinInfoPopup>(ui, "SpinInfoPopup"));
        ui.Control(root.errorPopupController, Screen<ui::ErrorPopup>(ui, "ErrorPopup"));
        ui.Control(root.messagePopupController, Screen<ui::MessagePopup>(ui, "MessagePopup"));
        ui.WithChoicePopup();
        ui.WithLoadingPopup();

        // The top bar with its counters, and the main menu with its ten buttons.
        GameObject* bar = GameObject::Create("Header", root.transform());
        bar->AddComponent<platform::ui::Canvas>();
        bar->AddComponent<platform::ui::CanvasGroup>();
        header = bar->AddComponent<ui::FireHeader>();
        ui::HeaderCurrencyWidget* money = Counter("MoneyWidget", currency);
        money->transform()->SetParent(bar->transform());
        ui::HeaderCurrencyWidget* tech = Counter("TechWidget", currency);
        tech->transform()->SetParent(bar->transform());
        header->_moneyWidget = money;
        header->_techWidget = tech;
        header->_moneyPerSecondLabel = gameuitest::MiniInterface::Label("MoneyPerSecond", bar->transform());
        root._header = header;
        GameObject* mainObject = GameObject::Create("MainMenu", root.transform());
        mainObject->AddComponent<platform::ui::Canvas>();
        mainObject->AddComponent<platform::ui::CanvasGroup>();
        mainMenu = mainObject->AddComponent<ui::FireMainMenu>();
        mainMenu->InjectDependencies(ui.system, nullptr);
        // Wired as the scene wires them, so the menu's per-frame button checks run as in the game.
        const auto button = [&](const char* name) {
            return gameuitest::MiniInterface::Button(name, mainObject->transform());
        };
        mainMenu->_mainStationButton = button("MainStationButton");
        mainMenu->_shopButton = button("ShopButton");
        mainMenu->_labButton = button("LabButton");
        mainMenu->_workshopButton = button("WorkshopButton");
        mainMenu->_cardsButton = button("CardsButton");
        button("VideoProfitsButton");
        mainMenu->_prestigeButton = button("PrestigeButton");
        mainMenu->_questsButton = button("QuestsButton");
        mainMenu->_gameServiceButton = button("GameServiceButton");
        mainMenu->_settingsButton = button("SettingsButton");
        root._mainMenu = mainMenu;
        root.Initialize();
        root.ShowMainMenu(nullptr);
        root.settingsMenuControler->ShowMenu();
        for (int i = 0; i < 120; ++i) {
            app.Step(kFrame);
            root.Tick(kFrame);
        }
    }
    ~SteadyInterface()
    {
        root.Dispose();
        app.Quit();
    }
    // The placeholder over the main menu, all shows finished.
    bool Settled() const { return root.MenusStackList().size() == 1 && root.TopMostMenu() == settings; }
};

// A frame here is a few hundred nanoseconds, so eight are timed together (see SideBySide).
constexpr int kFramesPerSample = 8;

template <class Subject>
void SteadyBesideBare(benchmark::State& state, SteadyInterface& steady, Subject&& frame)
{
    if (!steady.Settled()) state.SkipWithError("the placeholder did not open");
    long long allocations = 0;
    auto subject = [&] {
        const long long before = bench::Allocations();
        frame();
        allocations += bench::Allocations() - before;
    };
    auto bare = [&] { steady.app.Step(kFrame); };
    bench::SideBySide(state, subject, bare, kFramesPerSample);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()) * kFramesPerSample);
    if (allocations != 0) state.SkipWithError("a steady frame of the interface allocated on the heap");
}

void BM_InterfaceSteadyFrame_BesideBareFrame(benchmark::State& state)
{
    SteadyInterface steady;
    SteadyBesideBare(state, steady, [&] {
        steady.app.Step(kFrame);
        steady.root.Tick(kFrame);
    });
}

BENCHMARK(BM_InterfaceSteadyFrame_BesideBareFrame);

// The floor under the row above: the same frame with only the calls the interface owes every frame, made
// straight on the objects they reach: the back key's read, the main and top menus' ticks (their visible
// time, and the main menu's button check), the bar's tick and the flow's. What lies between this and
// the root's frame is the root's own finding and checking.
void BM_InterfaceFloorFrame_BesideBareFrame(benchmark::State& state)
{
    SteadyInterface steady;
    const platform::engine::Input& input = platform::engine::Input::Current();
    kernel::IFsm* flow = &steady.ui.flow;
    SteadyBesideBare(state, steady, [&] {
        steady.app.Step(kFrame);
        benchmark::DoNotOptimize(input.GetKeyDown(platform::engine::KeyCode::Escape));
        steady.mainMenu->Tick(kFrame);
        steady.settings->Tick(kFrame);
        steady.header->Tick(kFrame);
        // Through the interface, as the root reaches it, not a call the compiler can see through.
        benchmark::DoNotOptimize(flow);
        flow->Tick(kFrame);
    });
}
BENCHMARK(BM_InterfaceFloorFrame_BesideBareFrame);

} // namespace

BENCHMARK_MAIN();
