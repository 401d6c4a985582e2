// The fire station screen and its generator cards. Two stations: district 1's in the booted game (the real
// boot against the built-in local server, the real content), and a fixture station of 40 cards (12 vehicles
// of three types, 24 upgrades under four researches) on the tests' economy.
//
// Refreshing the screen (main card, tank, captain, every card of both contents) runs beside a plain loop
// over flat arrays of the same levels, tier tables and requirement levels that computes the same prices,
// fills and bonus values and writes the same texts through the same number formats, texts and sprite names
// into reused strings. The texts are compared once before timing; a difference is reported as an error.
//
// A steady frame with the screen open, after 60 warm-up frames: its heap allocations (operator-new calls per
// steady frame, event frames apart; the booted game's frame also has a dialogue line typing and the tank
// filling), and the screen's own
// per-frame work beside a plain loop doing the same over flat arrays: one affordability test per buy button,
// the tank's fill and label test, and the cards' countdowns. The booted game's set-up waits until its server
// calls are answered (see SettleCalls), so no reply of theirs lands in the measured frames.
//
// BENCH_TRACE_ALLOCATIONS=1 prints where the booted game's measured frames allocate, by call site (see
// AllocationTrace.h).

#include "bench/support/BootedGame.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/AllocationTrace.h"
#include "bench/support/FrameEvents.h"
#include "bench/support/SideBySide.h"
#include "tests/ui/generators_Support.h"

#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/dangers/IDangersService.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/resources/WaterContainer.h"
#include "game/stations/FireStationController.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "kernel/KernelSettings.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/IGameplayEventsListener.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "server/calls/BuiltinServer.h"
#include "ui/FireUISystem.h"
#include "ui/dialog/DialogPopup.h"
#include "ui/dialog/DialogService.h"
#include "ui/dialog/IDialogService.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/firestation/FireStationWidgets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// ---- the booted game ----

class BootedGame : public bench::BootedGame {
public:
    BootedGame() : bench::BootedGame("bench_ui_generators_") {}
    // Opens the station screen through the flow, as its button does; the screen once the show is over.
    ui::FireStationMenu* OpenStation()
    {
        ui->UiFlow()->SendEvent("FIRE_STATION_BUTTON_CLICKED");
        app->RunFrames(60, kFrame);
        auto menu = Container()->TryResolve<ui::FireStationMenu>();
        return menu && menu->IsVisible() ? menu.get() : nullptr;
    }
    std::function<const game::generators::IGeneratorController*(const std::string&)> Finder() const
    {
        auto generators = Container()->TryResolve<game::generators::IGeneratorsSystem>();
        return [generators](const std::string& id) -> const game::generators::IGeneratorController* {
            return generators ? generators->Find(id).get() : nullptr;
        };
    }
    double Money() const
    {
        auto currencies = Container()->TryResolve<game::currencies::ICurrenciesService>();
        return currencies && currencies->Money() ? currencies->Money()->GetAmount() : 0.0;
    }
};

// ---- the 40-card fixture station ----

// The generators' wallet without the record of every price asked, which would grow for ever.
class QuietWallet final : public gen_test::FakeCurrency {
public:
    bool CanAffordCurrencyPrice(const std::string& currencyId, double amount) override
    {
        auto it = wallets.find(currencyId);
        return it != wallets.end() && it->second >= amount;
    }
};

class QuietRelay final : public meta::IGameplayEventsListener {
public:
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int, int) override {}
    void OnWaterTransferFinished(int, int) override {}
    void OnMenuOpen(ui::Menu&) override {}
    void OnMenuClosed(ui::Menu&) override {}
    void OnGeneratorLevelUp(game::generators::IGeneratorController&) override {}
    void OnWaterCapacityUpgraded() override {}
    void OnWaterGenerationUpgraded(int) override {}
    void OnFireStationMenuTabSwitch(const std::string&) override {}
};

class FixtureStation final : public eco_test::Economy {
public:
    FixtureStation() { wallet = std::make_shared<QuietWallet>(); }
    void TestBody() override {}
    void InstallMore(platform::di::Container& c) override
    {
        c.Install<game::ResearchesModuleInstaller>();
        c.Install<game::UpgradesModuleInstaller>();
        c.Bind<meta::IGameplayEventsListener>().FromInstance(std::make_shared<QuietRelay>());
        c.Bind<ui::FireStationMenuController, ui::IFireStationMenuEventsListener>()
            .To<ui::FireStationMenuController>()
            .AsSingle();
    }

    // Returns the open screen, or none when it could not be set up.
    ui::FireStationMenu* Open()
    {
        SetUp();
        static const char* types[] = {"Truck", "Helicopter", "Seaplane"};
        static const char* names[] = {"TRUCK", "HELI", "SEAPLANE"};
        auto& station = *records->stations[0];
        station.vehicles.clear();
        for (int t = 0; t < 3; ++t)
            for (int v = 1; v <= 4; ++v) {
                const std::string id = fmt::format("D01_{}_{:02}", names[t], v);
                auto& r = generatorRecords->Add(id, types[t], 15.0 * v * (t + 1));
                Tiered(r);
                r.districtNumber = 1;
                station.vehicles.push_back(id);
            }
        for (int research = 1; research <= 4; ++research) {
            const std::string id = fmt::format("RESEARCH_{:02}", research);
            Tiered(generatorRecords->Add(id, "Research", 10.0 * research)).orderInMenu = research;
            for (int u = 1; u <= 6; ++u) {
                auto& r = Tiered(generatorRecords->Add(fmt::format("UPGRADE_{:02}_{:02}", research, u), "Upgrade", 20.0 * u));
                r.requiredGeneratorsIds = {id};
                r.requiredGeneratorsLevels = {1};
                r.bonusType = "Hose";
                r.baseBonus = 0.05f;
                r.bonusPerLevel = 0.05f;
            }
        }
        Build();
        container->Resolve<game::IResearchesSystem>()->Initialize();
        container->Resolve<game::IUpgradesSystem>()->Initialize();
        BindDistrict(1);
        // Levels spread over the tiers; the fourth research is left undone, so its upgrades stay locked.
        wallet->wallets["Money"] = 1e12;
        int n = 0;
        for (const auto& g : generators->All()) {
            const auto& id = g->GeneratorBaseModel()->id;
            if (id.rfind("RESEARCH_04", 0) == 0 || id.rfind("UPGRADE_04", 0) == 0) continue;
            const int target = (n++ * 7) % 60 + 1;
            while (g->Level() < target && g->LevelUp()) {
            }
        }
        wallet->wallets["Money"] = 5000.0;
        BuildScreen();
        auto controller = container->Resolve<ui::FireStationMenuController>();
        controller->menu = cards_test::H(menu);
        controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
        menu->ShowInstantly();
        if (!controller->FireStation()) return nullptr;
        return menu;
    }
    void Close() { TearDown(); }
    std::function<const game::generators::IGeneratorController*(const std::string&)> Finder() const
    {
        auto all = generators;
        return [all](const std::string& id) -> const game::generators::IGeneratorController* {
            return all ? all->Find(id).get() : nullptr;
        };
    }
    platform::engine::Application& App() { return *app; }
    double Money() const { return wallet->wallets["Money"]; }
    // The money controller the buttons ask (the tests' wallet, which looks its balance up by name).
    std::shared_ptr<game::currencies::ICurrencyController> MoneyController() const
    {
        auto service = container ? container->TryResolve<game::currencies::ICurrenciesService>() : nullptr;
        return service ? service->Money() : nullptr;
    }

private:
    static game::generators::GeneratorStaticModel& Tiered(game::generators::GeneratorStaticModel& r)
    {
        r.maxLevel = 100;
        r.baseCost = r.buildCost;
        r.growCost = 0.07;
        r.bonusLevels = {1, 10, 25, 50};
        r.bonusMultipliers = {1.f, 2.f, 3.f, 4.f};
        r.visualByTier = {r.id + "_1", r.id + "_2", r.id + "_3", r.id + "_4"};
        return r;
    }
    void BuildScreen()
    {
        using namespace cards_test;
        auto* root = Child(nullptr, "FireStationMenu");
        root->AddComponent<platform::ui::Canvas>();
        root->AddComponent<platform::ui::CanvasGroup>();
        menu = root->AddComponent<ui::FireStationMenu>();
        menu->_title = H(Label(root, "Title"));
        menu->_stationMainWidget = H(MakeCard(root, "StationMainWidget"));
        auto* tankObject = Child(root, "WaterTankWidget");
        auto* tank = tankObject->AddComponent<ui::WaterTankWidget>();
        tank->_tankProgress = H(tankObject->AddComponent<platform::ui::Slider>());
        tank->_capacityLabel = H(Label(tankObject, "CapacityLabel"));
        tank->_maxCapacityLabel = H(Label(tankObject, "MaxCapacityLabel"));
        tank->_generationLabel = H(Label(tankObject, "GenerationLabel"));
        tank->_expandButton = H(Child(tankObject, "TankExpandButton")->AddComponent<ui::BuyButton>());
        tank->_upgradeButton = H(Child(tankObject, "TankUpgradeButton")->AddComponent<ui::BuyButton>());
        tank->_expanseMaxTab = H(Child(tankObject, "TankExpandMaxTab"));
        tank->_upgradeMaxTab = H(Child(tankObject, "TankUpgradeMaxTab"));
        menu->_waterTankWidget = H(tank);
        auto* captainObject = Child(root, "CaptainWidget");
        auto* captain = captainObject->AddComponent<ui::CaptainWidget>();
        captain->_unlockButton = H(Child(captainObject, "CaptainUnlockButton")->AddComponent<ui::BuyButton>());
        captain->_unlockedTab = H(Child(captainObject, "CaptainUnlockedTab"));
        menu->_captainWidget = H(captain);
        auto* templates = Child(root, "Templates");
        templates->SetActive(false);
        menu->_vehiclesContent = H(Content<ui::FireStationVehiclesContent, ui::VehicleBonusWidget>(root, templates, "VehiclesContent"));
        menu->_perksContent = H(Content<ui::FireStationPerksContent, ui::BonusWidget>(root, templates, "PerksContent"));
        menu->_bottomTabGroup = H(Child(root, "BottomTabs")->AddComponent<ui::FireTabButtonsGroup>());
        container->InjectGameObject(*root);
        menu->Initialize();
    }
    template <class CONTENT, class BONUS>
    CONTENT* Content(platform::engine::GameObject* root, platform::engine::GameObject* templates, const std::string& name)
    {
        using namespace cards_test;
        auto* object = Child(root, name);
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* content = object->AddComponent<CONTENT>();
        content->_canvasGroup = H(object->GetComponent<platform::ui::CanvasGroup>());
        content->_container = H(object->transform());
        auto* tabObject = Child(templates, name + "Tab");
        auto* tab = tabObject->AddComponent<ui::GeneratorsTabWidget>();
        tab->_tabTitle = H(Label(tabObject, "TabTitle"));
        tab->_container = H(Child(tabObject, "Cards")->transform());
        auto* cardTemplates = Child(tabObject, "CardTemplate");
        cardTemplates->SetActive(false);
        tab->_widgetTemplate = H(MakeCard<BONUS>(cardTemplates, "Card"));
        content->_widgetTemplate = H(tab);
        return content;
    }

    ui::FireStationMenu* menu = nullptr;
};

// ---- the flat form ----

// One card's generator as plain numbers, and the texts its card shows, written into reused strings.
struct Row {
    int level = 0, cap = 0, maxLevel = 0;
    int required = -1, requiredLevel = 0; // index of the required row
    bool card = false, unlocked = false, met = true;
    double buildCost = 0, baseCost = 0, growCost = 0, factor = 1;
    std::vector<int> tiers;
    std::vector<float> multipliers;
    std::vector<std::string> visuals;
    std::string bonusType;
    float baseBonus = 0, bonusPerLevel = 0;
    // The outputs.
    double price = 0;
    float fill = 0;
    std::string priceText, levelText, currentText, nextText, currentMultiplierText, nextMultiplierText, sprite,
        bonusText, nextBonusText;
};

struct Flat {
    std::vector<Row> rows;
    std::vector<ui::GeneratorInfoWidget*> cards; // the card of each card row, in row order
    std::string levelFormat;
    const ui::GeneratorBonusSettings* bonuses = nullptr;
};

double Cost(const Row& r, int level)
{
    return (level < 2 ? r.buildCost : r.baseCost * std::pow(1.0 + r.growCost, static_cast<double>(level) - 1.0)) * r.factor;
}

int Tier(const Row& r, int level)
{
    int tier = 0;
    for (size_t i = 0; i < r.tiers.size() && r.tiers[i] <= level; ++i) tier = static_cast<int>(i);
    return tier;
}

template <class T>
T At(const std::vector<T>& v, int i)
{
    return v.empty() ? T{} : v[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(v.size()) - 1))];
}

void FlatRefresh(Flat& flat)
{
    auto* texts = platform::localization::Localization::Shared();
    for (Row& r : flat.rows) {
        if (!r.card) continue;
        r.met = r.required < 0 || flat.rows[static_cast<size_t>(r.required)].level >= r.requiredLevel;
        const bool atMax = r.level >= r.cap;
        r.price = Cost(r, r.level + 1);
        r.priceText = meta::Formats::ToNumberFormat(r.price);
        flat.levelFormat = texts ? texts->Get("CM_LEVEL_FORMAT", "COMMON") : std::string("{0}");
        r.levelText = fmt::format(fmt::runtime(flat.levelFormat), r.level);
        const int tier = Tier(r, r.level);
        int current, next;
        float multiplier;
        if (atMax && r.level == r.maxLevel) {
            const int before = Tier(r, r.level - 1);
            current = At(r.tiers, before);
            multiplier = At(r.multipliers, before);
            r.fill = 1.0f;
        } else {
            current = At(r.tiers, tier);
            multiplier = At(r.multipliers, tier);
        }
        next = At(r.tiers, tier + 1);
        if (!(atMax && r.level == r.maxLevel))
            r.fill = current == next ? (r.maxLevel > 0 ? static_cast<float>(r.level) / static_cast<float>(r.maxLevel) : 0.0f)
                                     : static_cast<float>(r.level - current) / static_cast<float>(next - current);
        r.fill = std::clamp(r.fill, 0.0f, 1.0f);
        r.currentText = std::to_string(current);
        r.nextText = std::to_string(next);
        r.currentMultiplierText = "X" + kernel::ExtensionsUtil::ToDotSeparated(multiplier, "N0");
        r.nextMultiplierText = "X" + kernel::ExtensionsUtil::ToDotSeparated(At(r.multipliers, tier + 1), "N0");
        r.sprite = At(r.visuals, tier);
        const float bonus = r.baseBonus + r.bonusPerLevel * static_cast<float>(r.level);
        const float nextBonus = atMax ? bonus : bonus + r.bonusPerLevel;
        if (flat.bonuses) {
            r.bonusText = flat.bonuses->FormatValue(r.bonusType, bonus, true);
            r.nextBonusText = flat.bonuses->FormatValue(r.bonusType, nextBonus, true);
        }
    }
}

using Finder = std::function<const game::generators::IGeneratorController*(const std::string&)>;

// The screen's cards as flat rows (their required generators as rows of their own), or an error.
std::string Flatten(ui::FireStationMenu& menu, Flat& flat, const ui::GeneratorBonusSettings* bonuses, const Finder& find)
{
    flat.bonuses = bonuses;
    std::vector<ui::GeneratorInfoWidget*> cards;
    if (auto* main = menu.StationMainWidget()) cards.push_back(main);
    for (auto* content : {static_cast<ui::FireStationTabGroupContent*>(menu.VehiclesContent()),
                          static_cast<ui::FireStationTabGroupContent*>(menu.PerksContent())})
        if (content)
            for (auto* tab : content->Tabs())
                for (auto* card : tab->Widgets()) cards.push_back(card);
    std::vector<const game::generators::IGeneratorController*> of;
    auto rowOf = [&](const game::generators::IGeneratorController* g) {
        for (size_t i = 0; i < of.size(); ++i)
            if (of[i] == g) return static_cast<int>(i);
        of.push_back(g);
        flat.rows.emplace_back();
        flat.rows.back().level = g->Level();
        flat.cards.push_back(nullptr);
        return static_cast<int>(of.size() - 1);
    };
    for (auto* card : cards) {
        auto* g = card->GeneratorController();
        if (!g || !g->GeneratorBaseModel() || !g->GeneratorBaseModel()->generatorStaticModel)
            return "a card without a generator";
        const int index = rowOf(g);
        const auto& model = *g->GeneratorBaseModel();
        const auto& record = *model.generatorStaticModel;
        Row r;
        r.card = true;
        r.level = g->Level();
        r.maxLevel = record.maxLevel;
        r.cap = g->IsAtMaxLevel() ? r.level : record.maxLevel;
        r.unlocked = model.IsUnlocked();
        r.buildCost = record.buildCost;
        r.baseCost = record.baseCost;
        r.growCost = record.growCost;
        r.tiers = record.bonusLevels;
        r.multipliers = record.bonusMultipliers;
        r.visuals = record.visualByTier;
        r.bonusType = record.bonusType;
        r.baseBonus = record.baseBonus;
        r.bonusPerLevel = record.bonusPerLevel;
        // The cost reduction in force, read once.
        const double raw = Cost(r, r.level + 1);
        r.factor = raw > 0 ? g->GeneratorCalculator()->GetCost(r.level + 1) / raw : 1.0;
        if (!record.requiredGeneratorsIds.empty()) {
            if (const auto* required = find(record.requiredGeneratorsIds[0])) {
                r.required = rowOf(required);
                r.requiredLevel = record.requiredGeneratorsLevels.empty() ? 1 : record.requiredGeneratorsLevels[0];
            }
        }
        flat.rows[static_cast<size_t>(index)] = std::move(r);
        flat.cards[static_cast<size_t>(index)] = card;
    }
    return {};
}

// Compares the flat loop's texts with what the cards show; empty when they agree.
std::string Compare(const Flat& flat)
{
    std::string out;
    for (size_t i = 0; i < flat.rows.size(); ++i) {
        const Row& r = flat.rows[i];
        auto* card = flat.cards[i];
        if (!r.card || !card) continue;
        const std::string id = card->GeneratorController()->GeneratorBaseModel()->id;
        auto expect = [&](const char* what, const std::string& flatText, const platform::ui::Text* shown) {
            if (shown && shown->text != flatText)
                out += fmt::format("{} {}: \"{}\" shown, \"{}\" computed; ", id, what, shown->text, flatText);
        };
        expect("level", r.levelText, card->_levelLabel.get());
        if (auto* bar = card->_progressBarWidget.get()) {
            expect("tier", r.currentText, bar->_current.get());
            expect("next tier", r.nextText, bar->_next.get());
            expect("multiplier", r.currentMultiplierText, bar->_currentMultiplier.get());
            expect("next multiplier", r.nextMultiplierText, bar->_nextMultipier.get());
        }
        if (auto* button = card->_upgradeButton.get(); button && button->gameObject()->activeSelf())
            expect("price", r.priceText, button->priceLabel.get());
        if (!card->_icons.empty() && card->_icons[0].get() && card->_icons[0]->spriteName != r.sprite)
            out += fmt::format("{} icon: \"{}\" shown, \"{}\" computed; ", id, card->_icons[0]->spriteName, r.sprite);
    }
    return out;
}

void RefreshBesidePlainLoop(benchmark::State& state, ui::FireStationMenu& menu, const ui::GeneratorBonusSettings* bonuses,
                            const Finder& find)
{
    Flat flat;
    if (const std::string error = Flatten(menu, flat, bonuses, find); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    menu.Refresh();
    FlatRefresh(flat);
    if (const std::string differences = Compare(flat); !differences.empty()) {
        state.SkipWithError(("the flat loop's texts differ: " + differences).c_str());
        return;
    }
    size_t cards = 0;
    for (const Row& r : flat.rows) cards += r.card ? 1 : 0;
    bench::SideBySide(state, [&] { menu.Refresh(); }, [&] { FlatRefresh(flat); benchmark::DoNotOptimize(flat.rows.data()); });
    state.counters["cards"] = static_cast<double>(cards);
}

// ---- the per-frame flat form ----

struct FrameFlat {
    std::vector<double> prices;     // one per buy button
    std::vector<float> countdowns;  // one per card
    float amount = 0, capacity = 1, rate = 0, shownAmount = -1;
    std::string whole;
    float fill = 0;
    int affordable = 0;
};

void FlatFrame(FrameFlat& f, double money, float dt)
{
    f.affordable = 0;
    for (double price : f.prices) f.affordable += money >= price ? 1 : 0;
    f.amount = std::min(f.capacity, f.amount + f.rate * dt);
    if (f.amount != f.shownAmount) {
        f.shownAmount = f.amount;
        meta::Formats::ToFillableContainerFormat(f.amount, f.whole, f.fill);
    }
    for (float& left : f.countdowns)
        if (left > 0) left -= dt;
}

FrameFlat FrameFlatOf(ui::FireStationMenu& menu, game::stations::FireStationController* station, const Finder& find)
{
    FrameFlat f;
    Flat flat;
    Flatten(menu, flat, nullptr, find);
    for (const Row& r : flat.rows)
        if (r.card) {
            f.prices.push_back(Cost(r, r.level + 1));
            f.prices.push_back(Cost(r, 1));
            f.countdowns.push_back(0.0f);
        }
    f.prices.push_back(1e9); // the tank's two buttons and the captain's
    f.prices.push_back(1e9);
    f.prices.push_back(1e9);
    if (const auto* water = station && station->Deposit() ? station->Deposit()->Water() : nullptr) {
        f.amount = water->Amount();
        f.capacity = water->Capacity();
        f.rate = water->DeltaPerSecond();
    }
    return f;
}

// The open screen's own per-frame work (its tick, as the interface runs it each frame) beside the plain
// loop, each timed alone after a frame of the application; and the heap allocations of the application's
// frame with the screen's tick.
// With `currency`, the floor under the screen's checks is timed too: that controller asked once per buy
// button, as the screen must ask it (the plain loop compares against one balance read).
void ScreenWorkBesidePlainLoop(benchmark::State& state, platform::engine::Application& app, ui::FireStationMenu& menu,
                               const std::function<double()>& money, const Finder& find,
                               const game::currencies::ICurrencyController* currency = nullptr)
{
    FrameFlat flat = FrameFlatOf(menu, menu.FireStation(), find);
    app.RunFrames(60, kFrame);
    for (int i = 0; i < 5; ++i) menu.Tick(kFrame);
    const long long before = bench::FrameAllocations();
    for (int i = 0; i < 300; ++i) {
        app.Step(kFrame);
        menu.Tick(kFrame);
    }
    const double allocations = static_cast<double>(bench::FrameAllocations() - before) / 300.0;
    using Clock = std::chrono::steady_clock;
    std::vector<double> a, b, c;
    a.reserve(1 << 14);
    b.reserve(1 << 14);
    c.reserve(1 << 14);
    for (auto _ : state) {
        app.Step(kFrame);
        const auto t0 = Clock::now();
        menu.Tick(kFrame);
        const auto t1 = Clock::now();
        FlatFrame(flat, money(), kFrame);
        benchmark::DoNotOptimize(flat.affordable);
        const auto t2 = Clock::now();
        if (currency) {
            int affordable = 0;
            for (double price : flat.prices) affordable += currency->CanAffordCurrencyPrice(price) ? 1 : 0;
            benchmark::DoNotOptimize(affordable);
        }
        const auto t3 = Clock::now();
        if (a.size() < a.capacity()) {
            a.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            b.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
            c.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
        }
    }
    const double ma = bench::Median(a);
    const double mb = bench::Median(b);
    if (currency) state.counters["currency_checks_us"] = bench::Median(c);
    state.counters["subject_us"] = ma;
    state.counters["baseline_us"] = mb;
    state.counters["ratio"] = mb > 0.0 ? ma / mb : 0.0;
    state.counters["allocs/frame"] = allocations;
}

// ---- the benchmarks ----

const ui::GeneratorBonusSettings* BonusSettingsOf(const std::shared_ptr<platform::di::Container>& c)
{
    auto settings = c ? c->TryResolve<ui::GeneratorBonusSettings>() : nullptr;
    return settings.get();
}

void BM_StationRefresh_D01_BesidePlainLoop(benchmark::State& state)
{
    BootedGame game;
    ui::FireStationMenu* menu = game.Playing() && game.ui ? game.OpenStation() : nullptr;
    if (!menu) {
        state.SkipWithError("the game never played, or the station screen did not open");
        return;
    }
    RefreshBesidePlainLoop(state, *menu, BonusSettingsOf(game.Container()), game.Finder());
}
BENCHMARK(BM_StationRefresh_D01_BesidePlainLoop)->Iterations(2000);

void BM_StationRefresh_Fixture40_BesidePlainLoop(benchmark::State& state)
{
    FixtureStation fixture;
    ui::FireStationMenu* menu = fixture.Open();
    if (!menu) {
        state.SkipWithError("the fixture station screen did not open");
        fixture.Close();
        return;
    }
    ui::GeneratorBonusSettings bonuses;
    bonuses.bonuses.push_back({"Hose", "icon_bonus_hose", ui::BonusFormat::PERCENTAGE, false});
    RefreshBesidePlainLoop(state, *menu, &bonuses, fixture.Finder());
    fixture.Close();
}
BENCHMARK(BM_StationRefresh_Fixture40_BesidePlainLoop)->Iterations(2000);

// The booted game's measured frames: `allocs/steady_frame` apart from the event frames (see FrameEvents: a fire
// starting or going out, objects made or dropped, as a building swapping its visual, the game showing or hiding a
// menu of its own), `event_frames`, and `allocs/frame` over every frame. The trace records the steady frames.
void CountBootedFrames(benchmark::State& state, BootedGame& game, const char* title)
{
    auto c = game.Container();
    auto dangers = c ? c->TryResolve<game::IDangersService>() : nullptr;
    bench::FrameEvents events;
    events.dangers = dangers.get();
    events.world = &game.app->GetWorld();
    events.menus = game.ui.get();
    long long all = 0, steady = 0, eventFrames = 0;
    events.Take();
    for (auto _ : state) {
        const bench::FrameEvents before = events;
        const long long made = bench::FrameAllocations();
        bench::TraceBegin();
        game.app->Step(kFrame);
        const long long frame = bench::FrameAllocations() - made;
        events.Take();
        const bool quiet = !(events != before);
        bench::TraceEnd(quiet);
        all += frame;
        if (quiet)
            steady += frame;
        else
            ++eventFrames;
    }
    const auto frames = static_cast<double>(state.iterations());
    const double steadyFrames = frames - static_cast<double>(eventFrames);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(all) / frames);
    state.counters["allocs/steady_frame"] =
        benchmark::Counter(steadyFrames > 0 ? static_cast<double>(steady) / steadyFrames : 0.0);
    state.counters["event_frames"] = benchmark::Counter(static_cast<double>(eventFrames));
    bench::TraceReport(title);
}

// The booted game's frame with district 1's station open, its tank filling and a dialogue line typing.
void BM_StationOpenFrame_D01(benchmark::State& state)
{
    BootedGame game;
    ui::FireStationMenu* menu = game.Playing() && game.ui ? game.OpenStation() : nullptr;
    auto* station = menu ? menu->FireStation() : nullptr;
    auto dialogue = game.Container() ? game.Container()->TryResolve<ui::IDialogService>() : nullptr;
    auto* service = dynamic_cast<ui::DialogService*>(dialogue.get());
    if (!station || !service || !service->Popup()) {
        state.SkipWithError("the station screen or the dialogue is missing");
        return;
    }
    if (auto* water = station->Deposit() ? station->Deposit()->Water() : nullptr) water->Substract(water->Amount());
    // Slow typing, so the line types through every measured frame.
    service->Popup()->_charactersPerSecond = 1;
    dialogue->ShowDialog(ui::DialogData("TUTORIAL_INTRO_01", "TUTORIAL"), [] {});
    game.app->RunFrames(60, kFrame);
    game.Settle();
    CountBootedFrames(state, game, "the station screen open");
}
BENCHMARK(BM_StationOpenFrame_D01)->Iterations(1200);

// The same game's frame with the main screen alone, for the share the open screen adds.
void BM_MainScreenFrame_D01(benchmark::State& state)
{
    BootedGame game;
    if (!game.Playing() || !game.ui) {
        state.SkipWithError("the game never played");
        return;
    }
    game.app->RunFrames(120, kFrame);
    game.Settle();
    CountBootedFrames(state, game, "the main screen");
}
BENCHMARK(BM_MainScreenFrame_D01)->Iterations(1200);

void BM_StationFrameWork_D01_BesidePlainLoop(benchmark::State& state)
{
    BootedGame game;
    ui::FireStationMenu* menu = game.Playing() && game.ui ? game.OpenStation() : nullptr;
    if (!menu || !menu->FireStation()) {
        state.SkipWithError("the game never played, or the station screen did not open");
        return;
    }
    if (auto* water = menu->FireStation()->Deposit() ? menu->FireStation()->Deposit()->Water() : nullptr)
        water->Substract(water->Amount());
    game.Settle();
    ScreenWorkBesidePlainLoop(state, *game.app, *menu, [&] { return game.Money(); }, game.Finder());
}
BENCHMARK(BM_StationFrameWork_D01_BesidePlainLoop)->Iterations(1200);

void BM_StationFrameWork_Fixture40_BesidePlainLoop(benchmark::State& state)
{
    FixtureStation fixture;
    ui::FireStationMenu* menu = fixture.Open();
    if (!menu) {
        state.SkipWithError("the fixture station screen did not open");
        fixture.Close();
        return;
    }
    if (auto* water = menu->FireStation()->Deposit() ? menu->FireStation()->Deposit()->Water() : nullptr)
        water->Substract(water->Amount());
    const auto currency = fixture.MoneyController();
    ScreenWorkBesidePlainLoop(state, fixture.App(), *menu, [&] { return fixture.Money(); }, fixture.Finder(), currency.get());
    fixture.Close();
}
BENCHMARK(BM_StationFrameWork_Fixture40_BesidePlainLoop)->Iterations(1200);

} // namespace

BENCHMARK_MAIN();
