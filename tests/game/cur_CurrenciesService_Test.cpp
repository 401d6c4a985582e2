// The game's three currencies composed by their installers: lookup, save, reset, bonuses and collecting.
#include "game/fake_Managers.h"
#include "tests/game/cur_Fakes.h"

#include "game/bonus/BonusController.h"
#include "game/currencies/CurrenciesCollectService.h"
#include "game/currencies/CurrenciesService.h"
#include "game/currencies/CurrencyGameInstaller.h"
#include "game/currencies/ICurrenciesCollectService.h"
#include "game/currencies/ICurrencyCollectPool.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/MoneyCurrencyPersistentService.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/PartsCurrencyPersistentService.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/currencies/TechCurrencyPersistentService.h"
#include "game/globals/IGlobalsService.h"
#include "game/managers/IManagerService.h"
#include "game/prestige/IPrestigeService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/cards/ICardsService.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "platform/json/JsonSerializer.h"
#include "game/FireTypes.h"
#include "platform/engine/Application.h"
#include "tests/game/ui_Recorders.h"
#include "ui/FireUISystem.h"
#include "game/currencies/CurrencyCollectPool.h"
#include "game/currencies/CurrencyCollectView.h"
#include "game/currencies/ResourcesEffectsService.h"
#include "kernel/audio/ISoundService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include <functional>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using namespace game::currencies;

class FakePrestige final : public game::IPrestigeService {
public:
    std::int32_t Level() const override { return 0; }
    float CurrenciesMultiplier() const override { return multiplier; }
    bool CanPrestige() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    double GetLevelUpCost(std::int32_t) const override { return -1; }
    double GetProgressMinimunValueRequired(std::int32_t) const override { return -1; }
    double GetProgressValue() const override { return 0; }
    double GetRewardAtMiniumValue(std::int32_t) const override { return 0; }
    double GetRewardAtValue(double, std::int32_t) const override { return 0; }
    float GetCurrenciesMultiplier(double) const override { return 1; }
    bool LevelUp() override { return false; }
    game::PrestigePersistentModel GeneratePersistenData() const override { return {}; }
    void LoadPersistentData(const game::PrestigePersistentModel&) override {}
    // 1 is the neutral value because the bonus uses the multiplier minus one: 1 adds nothing, and
    // 3 adds 2 to both money and parts.
    float multiplier = 1.0f;
};

class FakeVideoProfits final : public meta::video::Secondary::IVideoProfitsService {
public:
    float GetProfitsRemainingTime() const override { return 0.0f; }
    float GetProfitsBonus() const override { return bonus; }
    void Load(const meta::video::Secondary::VideoProfitsSaveModel&) override {}
    meta::video::Secondary::VideoProfitsSaveModel Save() const override { return {}; }
    void Tick(float) override {}
    float GetProfitsLimitTime() const override { return 21600.0f; }
    void ClearTimeLeft() override {}
    void OnProfitVideoWatched() override {}
    // Added as it is to the money bonus. Parts ignores it: with 1.0 here the bonus test expects
    // 3.25 for money but 2.5 for parts.
    float bonus = 0.0f;
};

using FakeManagers = testfakes::BonusManagers;

// Cards whose bonus is fixed at level 0.
class FakeCards final : public meta::ICardsService {
public:
    void Initialize() override {}
    void Dispose() override {}
    // An id that was not given yields null, which is how a test presents a player who does not own
    // the card.
    std::shared_ptr<meta::CardController> Find(const std::string& id) const override
    {
        auto it = cards.find(id);
        return it == cards.end() ? nullptr : it->second;
    }
    // Makes a card whose bonus list holds the single given value. The bonus model and the card
    // controller share one CardModel, so both see the same level.
    void Give(const std::string& id, float value)
    {
        auto record = std::make_shared<game::bonus::BonusStaticModel>();
        record->id = id;
        record->bonus = {value};
        auto card = std::make_shared<meta::CardModel>();
        auto bonus = std::make_shared<game::bonus::BonusController>(
            std::make_shared<game::bonus::BonusModel>(record, card), nullptr, nullptr);
        // Giving an id a second time replaces the earlier card.
        cards[id] = std::make_shared<meta::CardController>(card, bonus);
    }
    std::map<std::string, std::shared_ptr<meta::CardController>> cards;
};

class FakeGlobals final : public game::IGlobalsService {
public:
    // Keys other than INITIAL_MONEY read as 0. The initial money is what ResetCurrencies grants
    // after emptying the old balance.
    double GetFloat(const std::string& key) const override { return key == "INITIAL_MONEY" ? initialMoney : 0.0; }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
    double initialMoney = 100.0;
};

// A pool of views the test controls: each view credits the money service or throws.
class ScriptedView final : public ICurrencyCollectView {
public:
    // The body is a coroutine, so the throw below is handed to the task's promise instead of
    // leaving the function directly. It never awaits anything, so a scripted effect needs no
    // application steps to finish. The string parameters remain references inside the coroutine;
    // an await placed before AddAmount would require the caller's strings to live longer.
    platform::engine::Task<void> ShowCollect(glm::vec2, const std::string& currencyType, double amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& tag) override
    {
        // Checked before the credit, so a failing effect adds no money: two collects of 5, the
        // second one failing, leave 5.
        if (fail) throw std::runtime_error("effect failed");
        currencies->GetCurrencyController(currencyType)->AddAmount(amount, itemType, itemId, tag);
        co_return;
    }
    // Must be set before the first successful collect, because ShowCollect dereferences it
    // unchecked. The controller is looked up by the currency type passed in, so the caller's
    // choice of currency is exercised too.
    std::shared_ptr<ICurrenciesService> currencies;
    bool fail = false;
};

// Hands out the same view on each Spawn and writes its calls to trace in order, so a test can
// compare the whole sequence at once.
class ScriptedPool final : public ICurrencyCollectPool {
public:
    void Initialize() override { trace.push_back("Initialize"); }
    void Dispose() override { trace.push_back("Dispose"); }
    std::shared_ptr<ICurrencyCollectView> Spawn() override
    {
        trace.push_back("Spawn");
        return view;
    }
    void Despawn(const std::shared_ptr<ICurrencyCollectView>& v) override
    {
        // A view other than the spawned one gets its own word in the trace, so returning the wrong
        // object fails the comparison as well as not returning one.
        trace.push_back(v == view ? "Despawn" : "Despawn other");
    }
    std::shared_ptr<ScriptedView> view = std::make_shared<ScriptedView>();
    std::vector<std::string> trace;
};

// The whole currency composition on top of fakes. The fakes are made by member initializers, so
// they exist before the constructor body binds them, and they stay reachable as fields for a test
// to adjust or read. Two games in one test have separate services, statistics and analytics, but
// share the application.
struct Game {
    Game()
    {
        // The collect view is a template of the content, pooled under the interface.
        if (!platform::engine::Application::TryCurrent()) {
            platform::engine::ApplicationOptions options;
            options.contentRoot = FIRE_CONTENT_DIR;
            options.consoleLog = false;
            options.seed = 5;
            app = std::make_unique<platform::engine::Application>(options);
            fire::RegisterAllTypes(app->Types());
        }
        statistics->InjectDependencies(nullptr, nullptr);
        container = platform::di::Container::Create(nullptr, "currencies");
        auto& c = *container;
        // The casts hand each instance over as the interface it is bound to, since that interface
        // is what the services ask the container for.
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(statistics));
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<game::IPrestigeService>().FromInstance(std::static_pointer_cast<game::IPrestigeService>(prestige));
        c.Bind<meta::video::Secondary::IVideoProfitsService>().FromInstance(std::static_pointer_cast<meta::video::Secondary::IVideoProfitsService>(video));
        c.Bind<game::managers::IManagerService>().FromInstance(
            std::static_pointer_cast<game::managers::IManagerService>(managers));
        c.Bind<meta::ICardsService>().FromInstance(std::static_pointer_cast<meta::ICardsService>(cards));
        c.Bind<game::IGlobalsService>().FromInstance(std::static_pointer_cast<game::IGlobalsService>(globals));
        c.Bind<ui::FireUISystem>().FromInstance(uiSystem);
        c.Install<CurrencyGameInstaller>();
        // Problems and the build result are stored because fatal gtest assertions cannot be used
        // in a constructor; the composition test checks them later.
        problems = c.Validate();
        built = c.Build();
        service = c.Resolve<ICurrenciesService>();
    }
    ~Game()
    {
        // The container goes first, so its services are disposed while the application they may
        // still use exists. Games in one test are destroyed in reverse order, so the first one,
        // which owns the application, goes last; for the others the reset does nothing.
        container->Dispose();
        app.reset();
    }
    // Advances the shared application in steps of 0.1 s. It goes through Current() because app is
    // null in a game that did not create the application.
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest step count, so a float product slightly below a whole
        // number does not lose a step: 1.4 s gives 14 steps and 0.3 s gives 3. Anything under 0.05
        // s runs no step.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            platform::engine::Application::Current().Step(0.1f);
    }

    // The first fixture of a test makes the application the others share.
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<ui::FireUISystem> uiSystem = std::make_shared<ui::FireUISystem>();

    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> statistics =
        std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<curtest::RecordingAnalytics> analytics = std::make_shared<curtest::RecordingAnalytics>();
    std::shared_ptr<FakePrestige> prestige = std::make_shared<FakePrestige>();
    std::shared_ptr<FakeVideoProfits> video = std::make_shared<FakeVideoProfits>();
    std::shared_ptr<FakeManagers> managers = std::make_shared<FakeManagers>();
    std::shared_ptr<FakeCards> cards = std::make_shared<FakeCards>();
    std::shared_ptr<FakeGlobals> globals = std::make_shared<FakeGlobals>();
    std::shared_ptr<platform::di::Container> container;
    std::vector<std::string> problems;
    bool built = false;
    std::shared_ptr<ICurrenciesService> service;
};

// Builds an expected or stored save slot. The four numbers are easy to swap: amount held now,
// pending, accumulated since the last reset, and lifetime. Tech with 3 added, a reset and then 1
// added is Saved("Tech", 1, 0, 1, 4).
CurrencySaveModel Saved(const char* type, double amount, double pending, double accumulated, double lifetime)
{
    CurrencySaveModel m;
    m.currencyType = type;
    m.amount = amount;
    m.amountPending = pending;
    m.accumulatedAmount = accumulated;
    m.lifetimeAmount = lifetime;
    return m;
}

TEST(CurCurrenciesService, TheCompositionValidatesAndBuilds)
{
    Game g;
    EXPECT_TRUE(g.problems.empty()) << (g.problems.empty() ? "" : g.problems.front());
    EXPECT_TRUE(g.built);
    ASSERT_NE(g.service, nullptr);
    // The service answers null for gems rather than failing, so code that uses Gems() has to allow
    // for it.
    EXPECT_EQ(g.service->Gems(), nullptr); // no premium module in this composition
}

struct LookupCase {
    const char* name;
    const char* id;
    const char* found; // "" for none
};

class CurCurrencyLookup : public ::testing::TestWithParam<LookupCase> {};

// An unknown id gives null instead of a default currency, and case matters: "money" does not find
// "Money".
TEST_P(CurCurrencyLookup, IdsAreComparedExactly)
{
    Game g;
    auto currency = g.service->GetCurrencyController(GetParam().id);
    if (std::string(GetParam().found).empty()) {
        EXPECT_EQ(currency, nullptr);
    } else {
        ASSERT_NE(currency, nullptr);
        EXPECT_EQ(currency->CurrencyType(), GetParam().found);
        // Service and container must return the same object; two controllers for one currency
        // would each keep a balance of their own.
        EXPECT_EQ(currency, g.container->Resolve<ICurrencyController>(GetParam().id));
    }
}

// The suffix of each test comes from the name field and not from the id, because gtest needs
// non-empty, unique names and one of the ids is the empty string.
INSTANTIATE_TEST_SUITE_P(Ids, CurCurrencyLookup,
                         ::testing::Values(LookupCase{"Money", "Money", "Money"}, LookupCase{"Parts", "Parts", "Parts"},
                                           LookupCase{"Tech", "Tech", "Tech"}, LookupCase{"LowerCase", "money", ""},
                                           LookupCase{"Empty", "", ""}, LookupCase{"Gems", "gems", ""}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// The reset spends the balance and then adds the grant, so money goes 500 to 0 to 100. Spending
// leaves the running totals alone and the grant raises them: 2000 + 100 = 2100. Parts drops to 0
// but keeps its lifetime 30, and tech keeps its 7.
TEST(CurCurrenciesService, ResetSpendsMoneyAndPartsGrantsTheInitialMoneyAndLeavesTech)
{
    Game g;
    CurrenciesPersistentModel stored;
    stored.money = Saved("Money", 500, 0, 2000, 2000);
    stored.parts = Saved("Parts", 30, 0, 30, 30);
    stored.tech = Saved("Tech", 7, 0, 9, 9);
    g.service->LoadPersistentData(stored);
    // Empties the record so that the comparison below sees just what the reset itself sends.
    g.analytics->sent.clear();

    g.service->ResetCurrencies();
    EXPECT_EQ(g.service->Money()->GetAmount(), 100.0);
    EXPECT_EQ(g.service->Money()->GetLifeTimeAmount(), 2100.0);
    EXPECT_EQ(g.service->Money()->GetAccumulatedAmount(), 2100.0);
    EXPECT_EQ(g.service->Parts()->GetAmount(), 0.0);
    EXPECT_EQ(g.service->Parts()->GetLifeTimeAmount(), 30.0);
    EXPECT_EQ(g.service->Tech()->GetAmount(), 7.0);
    // Money sends no analytics; parts reports its spend.
    EXPECT_EQ(g.analytics->sent, (std::vector<std::string>{"Substraction Parts RESET/RESET_PRESTIGE 30"}));

    // A new game at 0 still spends (and reports) nothing-at-all.
    Game fresh;
    // Parts is spent even from an empty balance, so a report with amount 0 goes out; a listener
    // cannot take a reset report as proof that something was lost.
    fresh.service->ResetCurrencies();
    EXPECT_EQ(fresh.service->Money()->GetAmount(), 100.0);
    EXPECT_EQ(fresh.analytics->sent, (std::vector<std::string>{"Substraction Parts RESET/RESET_PRESTIGE 0"}));
}

// Money ends at 250.5 - 50 = 200.5 while both of its totals stay at 250.5. The values differ from
// field to field where possible, so a mix-up between amount, pending and totals shows.
TEST(CurCurrenciesService, SaveThenLoadRoundTripsAllThreeCurrencies)
{
    Game g;
    g.service->Money()->AddAmount(250.5, "A", "A", "");
    g.service->Money()->SpendAmount(50, "B", "B", "");
    g.service->Money()->SetAmountPending(12);
    g.service->Parts()->AddAmount(40, "A", "A", "");
    g.service->Tech()->AddAmount(3, "A", "A", "");
    // The reset is what drives tech's two totals apart: accumulated starts again and ends at 1,
    // while lifetime keeps counting to 3 + 1 = 4.
    g.service->Tech()->ResetCurrency();
    g.service->Tech()->AddAmount(1, "A", "A", "");
    CurrenciesPersistentModel saved = g.service->GeneratePersistentData();
    EXPECT_EQ(saved.money, Saved("Money", 200.5, 12, 250.5, 250.5));
    EXPECT_EQ(saved.parts, Saved("Parts", 40, 0, 40, 40));
    EXPECT_EQ(saved.tech, Saved("Tech", 1, 0, 1, 4));

    // Through the save text and into a new game.
    platform::json::JsonSerializer json;
    // Going through text and a second game also covers the field names of the serializer, which
    // copying the model directly would not.
    const std::string text = json.Serialize(saved);
    CurrenciesPersistentModel read;
    json.Populate(text, read);
    Game next;
    next.service->LoadPersistentData(read);
    EXPECT_EQ(next.service->Money()->GetAmount(), 200.5);
    EXPECT_EQ(next.service->Money()->GetAmountPending(), 12.0);
    EXPECT_EQ(next.service->Tech()->GetLifeTimeAmount(), 4.0);
    // Saving again from the loaded game and comparing whole slots catches a field that is written
    // but not restored, including those without a check of their own above.
    CurrenciesPersistentModel again = next.service->GeneratePersistentData();
    EXPECT_EQ(again.money, saved.money);
    EXPECT_EQ(again.parts, saved.parts);
    EXPECT_EQ(again.tech, saved.tech);
}

// The type names are filled in by default construction, so a model that was never saved already
// has correctly labelled slots with nothing in them.
TEST(CurCurrenciesService, ANewPersistentModelNamesTheThreeCurrencies)
{
    CurrenciesPersistentModel model;
    EXPECT_EQ(model.money.currencyType, "Money");
    EXPECT_EQ(model.parts.currencyType, "Parts");
    EXPECT_EQ(model.tech.currencyType, "Tech");
    EXPECT_EQ(model.money.amount, 0.0);
}

// Controllers write into slot objects and the service holds slot objects; both must be the same
// instances. If the container made a second one, a controller's Save would land where the service
// never looks.
TEST(CurCurrenciesService, EachControllerWritesItsOwnSlotWhichIsTheOneTheServiceHolds)
{
    Game g;
    // The slot fields are reached through the concrete class, since the test holds the service by
    // its interface.
    auto* service = dynamic_cast<CurrenciesService*>(g.service.get());
    ASSERT_NE(service, nullptr);
    auto money = g.container->Resolve<MoneyCurrencyPersistentService>();
    auto parts = g.container->Resolve<PartsCurrencyPersistentService>();
    auto tech = g.container->Resolve<TechCurrencyPersistentService>();
    EXPECT_EQ(service->moneyPersistentService, money);
    EXPECT_EQ(service->partsPersistentService, parts);
    EXPECT_EQ(service->techPersistentService, tech);

    g.service->Money()->AddAmount(1, "A", "A", "");
    g.service->Parts()->AddAmount(2, "A", "A", "");
    g.service->Tech()->AddAmount(3, "A", "A", "");
    // Save is called on each controller because the slot is read directly here, without
    // GeneratePersistentData. The amounts 1, 2 and 3 differ so that crossed slots would show.
    g.service->Money()->Save();
    g.service->Parts()->Save();
    g.service->Tech()->Save();
    EXPECT_EQ(money->saveModel.currencyType, "Money");
    EXPECT_EQ(money->saveModel.amount, 1.0);
    EXPECT_EQ(parts->saveModel.amount, 2.0);
    EXPECT_EQ(tech->saveModel.amount, 3.0);
}

// The whole list is compared, so an entry for money would fail the test. Each entry reads as the
// kind of change, the currency, item type and item id, then the amount.
TEST(CurCurrenciesService, MoneyIsSilentToAnalyticsWhilePartsAndTechReport)
{
    Game g;
    g.service->Money()->AddAmount(10, "BUILDING", "REGULAR_BUILDING", "");
    g.service->Parts()->AddAmount(10, "BUILDING", "SPECIAL_BUILDING", "");
    g.service->Tech()->AddAmount(2, "CHEAT", "CHEAT", "");
    EXPECT_EQ(g.analytics->sent, (std::vector<std::string>{"Addition Parts BUILDING/SPECIAL_BUILDING 10",
                                                           "Addition Tech CHEAT/CHEAT 2"}));
    // Money is still counted in the statistics; it is just the analytics that it skips.
    EXPECT_EQ(g.statistics->GetDouble("CURRENT_MONEY"), 10.0);
}

TEST(CurCurrenciesService, BonusesAddThePrestigeMultiplierTheVideoAndTheCard)
{
    Game g;
    g.prestige->multiplier = 3.0f;
    g.video->bonus = 1.0f;
    g.cards->Give("MONEY_PRINTER", 0.25f);
    g.cards->Give("PARTS_PRINTER", 0.5f);
    // Manager bonuses are looked up by type, and money's key is "Profits", not "Money".
    g.managers->bonusByType = {{"Profits", 0.5f}, {"Parts", 1.0f}};
    // Money adds up (3 - 1) + 1 + 0.25 = 3.25. The manager part is not added but multiplied on
    // top: (1 + 3.25) * (1 + 0.5) = 6.375.
    EXPECT_FLOAT_EQ(g.service->Money()->GetBonus(), 3.25f);
    EXPECT_FLOAT_EQ(g.service->Money()->GetManagerMultiplier(), 4.25f * 1.5f);
    // Parts has no video share: (3 - 1) + 0.5 = 2.5, and with its manager (1 + 2.5) * (1 + 1) = 7.
    // Tech takes none of these bonuses and stays at multiplier 1.
    EXPECT_FLOAT_EQ(g.service->Parts()->GetBonus(), 2.5f);
    EXPECT_FLOAT_EQ(g.service->Parts()->GetManagerMultiplier(), 3.5f * 2.0f);
    EXPECT_EQ(g.service->Tech()->GetBonus(), 0.0f);
    EXPECT_EQ(g.service->Tech()->GetMultiplier(), 1.0f);

    Game plain; // no card owned, no prestige, no video
    EXPECT_EQ(plain.service->Money()->GetBonus(), 0.0f);
    EXPECT_EQ(plain.service->Money()->GetManagerMultiplier(), 1.0f);
}

// Follows a real collect effect through time. The balance is read at 1.0 s, before the coins
// arrive, and at 1.3 s, after it; another second passes before the tap count is read.
TEST(CurCurrenciesService, CollectingCreditsOnceAndCountsTheTap)
{
    Game g;
    g.service->Initialize();
    auto collect = g.container->Resolve<ICurrenciesCollectService>();
    collect->CollectMoney({10, 20}, 75, "BUILDING", "REGULAR_BUILDING", "");
    // The coins fly first: the money arrives 1.1 s after the tap.
    g.Run(1.0f);
    EXPECT_EQ(g.service->Money()->GetAmount(), 0.0);
    g.Run(0.3f);
    EXPECT_EQ(g.service->Money()->GetAmount(), 75.0);
    g.Run(1.0f);
    EXPECT_EQ(g.statistics->GetInt("MONEY_TAPPED"), 1);
    collect->CollectParts({0, 0}, 5, "BUILDING", "SPECIAL_BUILDING", "");
    g.Run(2.5f);
    EXPECT_EQ(g.service->Parts()->GetAmount(), 5.0);
    EXPECT_EQ(g.statistics->GetInt("PARTS_TAPPED"), 1);
    // The parts collect must leave money's tap count and balance as they were, since each currency
    // has a counter of its own.
    EXPECT_EQ(g.statistics->GetInt("MONEY_TAPPED"), 1);
    EXPECT_EQ(g.service->Money()->GetAmount(), 75.0);
    g.service->Dispose();
}

// Runs the real collect service on a scripted pool. A separate container holds them, and the game
// beside it serves only as the source of the money controller.
TEST(CurCurrenciesService, AFailingEffectKeepsItsViewAndCountsNoTap)
{
    platform::engine::LogCapture log;
    auto pool = std::make_shared<ScriptedPool>();
    auto statistics = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    statistics->InjectDependencies(nullptr, nullptr);
    Game g;
    // Has to be in place before the first collect, which credits through it.
    pool->view->currencies = g.service;
    auto container = platform::di::Container::Create(nullptr, "collect");
    container->Bind<ICurrencyCollectPool>().FromInstance(std::static_pointer_cast<ICurrencyCollectPool>(pool));
    container->Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
        std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(statistics));
    container->Bind<ICurrenciesCollectService>().To<CurrenciesCollectService>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto collect = container->Resolve<ICurrenciesCollectService>();
    collect->Initialize();
    collect->CollectMoney({0, 0}, 5, "BUILDING", "REGULAR_BUILDING", "");
    pool->view->fail = true;
    collect->CollectMoney({0, 0}, 5, "BUILDING", "REGULAR_BUILDING", "");
    collect->Dispose();
    // The first collect is a matched Spawn and Despawn. The second Spawn has no Despawn after it:
    // a view whose effect failed does not go back to the pool for reuse. The tap is likewise
    // counted just for the effect that finished.
    EXPECT_EQ(pool->trace, (std::vector<std::string>{"Initialize", "Spawn", "Despawn", "Spawn", "Dispose"}));
    EXPECT_EQ(statistics->GetInt("MONEY_TAPPED"), 1);
    EXPECT_EQ(g.service->Money()->GetAmount(), 5.0);
    container->Dispose();
}

} // namespace

namespace {

// The collect view of the running effect among the pool's views.
CurrencyCollectView* RunningView(Game& g)
{
    // Gives the first running view, so it suits tests with one effect in flight. It returns null
    // when the pool is of another type, has no holder or has nothing running, and callers assert
    // on that before using the result.
    auto pool = std::dynamic_pointer_cast<CurrencyCollectPool>(g.container->Resolve<ICurrencyCollectPool>());
    if (!pool || !pool->Holder()) return nullptr;
    for (auto* view : pool->Holder()->GetComponentsInChildren<CurrencyCollectView>(true))
        if (view->IsRunning()) return view;
    return nullptr;
}

TEST(CurCollectEffect, TheCoinsFlyToTheirCounterAndThePoolLivesUnderTheInterface)
{
    Game g;
    // Made before the service is initialized, because the pool's holder is expected to hang under
    // this object.
    auto* ui = platform::engine::GameObject::Create("UI");
    auto* icon = platform::engine::GameObject::Create("MoneyIcon", ui->transform())->transform();
    icon->SetPosition({500, 1800, 0});
    auto* header = uirec::GiveHeader(*g.uiSystem);
    auto* money = platform::engine::GameObject::Create("MoneyWidget", ui->transform())->AddComponent<ui::HeaderCurrencyWidget>();
    money->_icon = icon;
    // The header leads to the money widget and the widget to its icon; the icon's position is
    // where the coins have to land.
    header->_moneyWidget = money;
    g.service->Initialize();
    auto pool = std::dynamic_pointer_cast<CurrencyCollectPool>(g.container->Resolve<ICurrencyCollectPool>());
    ASSERT_NE(pool->Holder(), nullptr);
    EXPECT_EQ(pool->Holder()->name(), "CurrencyCollect_Pool");
    EXPECT_EQ(pool->Holder()->transform()->parent(), ui->transform());
    // Initialize fills the pool with five views up front, before anything is collected.
    EXPECT_EQ(pool->Holder()->GetComponentsInChildren<CurrencyCollectView>(true).size(), 5u);

    g.container->Resolve<ICurrenciesCollectService>()->CollectMoney({10, 20}, 75, "BUILDING", "B1", "");
    CurrencyCollectView* view = RunningView(g);
    ASSERT_NE(view, nullptr);
    // The two-dimensional tap position becomes the view's position with z at 0.
    EXPECT_EQ(view->transform()->position(), glm::vec3(10, 20, 0));
    ASSERT_EQ(view->_flyingParticles.size(), 3u);
    auto* coins = view->_flyingParticles[0].get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<platform::engine::ParticleSystemRenderer>()->meshName(), "coin_money");
    // The view carries an explosion per currency, and the one for the collected currency alone may
    // be active.
    EXPECT_TRUE(view->_moneyExplosionFx->gameObject()->activeSelf());
    EXPECT_FALSE(view->_partsExplosionFx->gameObject()->activeSelf());
    // 1.4 s is past the arrival at 1.1 s, so the coins sit at the icon, scaled down to nothing,
    // and the amount has been credited.
    g.Run(1.4f);
    EXPECT_NEAR(coins->transform()->position().x, 500.0f, 0.5f);
    EXPECT_NEAR(coins->transform()->position().y, 1800.0f, 0.5f);
    EXPECT_EQ(coins->transform()->localScale(), glm::vec3(0.0f));
    EXPECT_EQ(g.service->Money()->GetAmount(), 75.0);
    g.service->Dispose();
}

// A player must neither lose nor double the amount when an effect is interrupted. Each case cuts
// the effect at 0.5 s, before its normal credit, and expects the 40 right after the cut and no
// more later.
TEST(CurCollectEffect, AnEffectCutShortCreditsItsAmountOnceAndAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(Game&, CurrencyCollectView&)> cut;
    };
    const Case cases[] = {
        {"view deactivated", [](Game&, CurrencyCollectView& v) { v.gameObject()->SetActive(false); }},
        {"view destroyed", [](Game&, CurrencyCollectView& v) { platform::engine::Destroy(v.gameObject()); }},
        {"pool disposed", [](Game& g, CurrencyCollectView&) { g.container->Resolve<ICurrencyCollectPool>()->Dispose(); }},
        {"completed for a save", [](Game& g, CurrencyCollectView&) {
             g.container->Resolve<ICurrencyCollectPool>()->CompleteRunning();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.service->Initialize();
        g.container->Resolve<ICurrenciesCollectService>()->CollectMoney({0, 0}, 40, "BUILDING", "B1", "");
        g.Run(0.5f);
        CurrencyCollectView* view = RunningView(g);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(g.service->Money()->GetAmount(), 0.0);
        // In the destroyed case the view is gone after the next step, so the pointer is not used
        // again after this call.
        c.cut(g, *view);
        g.Run(0.1f); // a destroyed object goes at the end of its frame
        EXPECT_EQ(g.service->Money()->GetAmount(), 40.0);
        // Runs well beyond the normal arrival time, so a leftover timer that credited again would
        // turn 40 into 80. The Dispose that follows must not credit again either.
        g.Run(3.0f);
        EXPECT_EQ(g.service->Money()->GetAmount(), 40.0);
        g.service->Dispose();
        EXPECT_EQ(g.service->Money()->GetAmount(), 40.0);
    }
}

// Effects of the interface: a trail per currency, its target and explosion, all particle systems.
struct Effects {
    // Needs a game whose container is already built. Declare it after the game, since it keeps a
    // reference to it.
    explicit Effects(Game& g) : game(g)
    {
        auto* root = platform::engine::GameObject::Create("Effects");
        service = root->AddComponent<ResourcesEffectsService>();
        auto make = [root](const char* name) {
            auto* go = platform::engine::GameObject::Create(name, root->transform());
            auto* p = go->AddComponent<platform::engine::ParticleSystem>();
            // With play on awake off, merely activating an object starts nothing, so playCount
            // reflects the plays that the service asks for.
            p->SetPlayOnAwake(false);
            return platform::engine::Handle<platform::engine::ParticleSystem>(p);
        };
        // Tech gets no trail, target or explosion; the tests rely on this to cover a currency
        // without effects.
        service->_gemsTrail = make("GemsTrail");
        service->_gemsTarget = make("GemsTarget");
        service->_moneyTrail = make("MoneyTrail");
        service->_moneyTarget = make("MoneyTarget");
        service->_moneyExplosion = make("MoneyExplosion");
        service->_partsTrail = make("PartsTrail");
        service->_partsTarget = make("PartsTarget");
        // Moves the target away from the origin so the money trail has a real distance to fly.
        service->_moneyTarget->transform()->SetPosition({300, 1800, 0});
        // The sound service is bound before Inject, which hands the component its dependencies;
        // Initialize comes last because it may use both those and the particle fields set above.
        g.container->Bind<kernel::ISoundService>().FromInstance(std::static_pointer_cast<kernel::ISoundService>(sounds));
        g.container->Inject(*service);
        service->Initialize();
    }
    struct Sounds final : kernel::ISoundService {
        bool IsMuted() const override { return false; }
        void SetIsMuted(bool) override {}
        float Volume() const override { return 1; }
        void SetVolume(float) override {}
        void PlaySound(std::string_view name) override { played.emplace_back(name); }
        std::vector<std::string> played;
    };
    Game& game;
    // Owned by its game object, not by this struct. The case that destroys the object leaves this
    // pointer dangling, so nothing may use it afterwards.
    ResourcesEffectsService* service = nullptr;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
};

// An amount is credited when its trail lands. Starting a second money effect while the first is in
// flight credits the first at once: 10 immediately, then 10 + 25 = 35 on arrival.
TEST(CurResourcesEffects, TheTrailCreditsOnArrivalAndASecondEffectCreditsTheFirstAtOnce)
{
    Game g;
    auto* header = uirec::GiveHeader(*g.uiSystem);
    g.service->Initialize();
    Effects fx(g);
    EXPECT_FALSE(fx.service->_moneyTrail->gameObject()->activeSelf());
    fx.service->AddCurrencyAnimated(ResourceFx::eResourceType::MONEY, 10, {50, 60}, "QUEST");
    g.Run(0.5f);
    EXPECT_TRUE(fx.service->_moneyTrail->gameObject()->activeSelf());
    EXPECT_EQ(g.service->Money()->GetAmount(), 0.0);

    fx.service->AddCurrencyAnimated(ResourceFx::eResourceType::MONEY, 25, {50, 60}, "VIP");
    EXPECT_EQ(g.service->Money()->GetAmount(), 10.0);
    // Taken after the second call, so the + 1 below counts just the arrival of the second trail.
    const int targetPlays = fx.service->_moneyTarget->playCount();
    g.Run(1.5f);
    EXPECT_EQ(g.service->Money()->GetAmount(), 35.0);
    EXPECT_FALSE(fx.service->_moneyTrail->gameObject()->activeSelf());
    EXPECT_EQ(fx.service->_moneyTarget->playCount(), targetPlays + 1);
    // One sound for two credits: the effect that was cut short is credited silently, and the
    // landing one is heard.
    EXPECT_EQ(fx.sounds->played, std::vector<std::string>{"ui_count_resource"});
    EXPECT_GE(header->Count("Refresh"), 1);
    g.Run(2.0f);
    EXPECT_EQ(g.service->Money()->GetAmount(), 35.0);
    g.service->Dispose();
}

// Each case ends an effect of 8 in its own way and lists the expected balance of all three
// currencies, so a credit to the wrong one also fails. Gems ends with all three at 0.
TEST(CurResourcesEffects, EveryWayAnEffectEndsCreditsItOnceGemsCreditNothing)
{
    struct Case {
        const char* name;
        ResourceFx::eResourceType type;
        std::function<void(Effects&)> end;
        double money, parts, tech;
    };
    const Case cases[] = {
        {"runs to its end", ResourceFx::eResourceType::MONEY, [](Effects& f) { f.game.Run(2.0f); }, 8, 0, 0},
        {"killed by its id", ResourceFx::eResourceType::MONEY,
         [](Effects& f) { platform::tween::TweenManager::Current().Kill("UI"); f.game.Run(0.1f); }, 8, 0, 0},
        {"disposed", ResourceFx::eResourceType::PARTS, [](Effects& f) { f.service->Dispose(); }, 0, 8, 0},
        {"destroyed", ResourceFx::eResourceType::PARTS,
         [](Effects& f) { platform::engine::Destroy(f.service->gameObject()); f.game.Run(0.1f); }, 0, 8, 0},
        {"completed for a save", ResourceFx::eResourceType::MONEY, [](Effects& f) { f.service->CompleteRunning(); }, 8, 0, 0},
        {"no trail: at once", ResourceFx::eResourceType::TECH, [](Effects&) {}, 0, 0, 8},
        {"gems: nothing", ResourceFx::eResourceType::GEMS, [](Effects& f) { f.game.Run(2.0f); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.service->Initialize();
        Effects fx(g);
        fx.service->AddCurrencyAnimated(c.type, 8, {0, 0}, "REWARD");
        // After 0.3 s a trail is still in flight, so the ending under test is what brings the
        // credit. Tech has no trail and has been credited by then.
        g.Run(0.3f);
        c.end(fx);
        EXPECT_EQ(g.service->Money()->GetAmount(), c.money);
        EXPECT_EQ(g.service->Parts()->GetAmount(), c.parts);
        EXPECT_EQ(g.service->Tech()->GetAmount(), c.tech);
        // The same balances are checked again after the time a full flight would take, to catch a
        // second credit.
        g.Run(2.0f);
        EXPECT_EQ(g.service->Money()->GetAmount(), c.money);
        EXPECT_EQ(g.service->Parts()->GetAmount(), c.parts);
        EXPECT_EQ(g.service->Tech()->GetAmount(), c.tech);
        g.service->Dispose();
    }
}

TEST(CurResourcesEffects, AnExplosionPlaysItsSoundFirst)
{
    Game g;
    Effects fx(g);
    EXPECT_FALSE(fx.service->_moneyExplosion->gameObject()->activeSelf());
    // Counted as a difference, so the test does not depend on plays made during setup.
    const int plays = fx.service->_moneyExplosion->playCount();
    fx.service->ShowCurrencyExplosion(ResourceFx::eResourceType::MONEY);
    EXPECT_EQ(fx.sounds->played, std::vector<std::string>{"ui_win_resource"});
    EXPECT_TRUE(fx.service->_moneyExplosion->gameObject()->activeSelf());
    EXPECT_EQ(fx.service->_moneyExplosion->playCount(), plays + 1);
    // Tech has no explosion assigned, yet the sound still plays, so the list grows to two.
    fx.service->ShowCurrencyExplosion(ResourceFx::eResourceType::TECH);
    EXPECT_EQ(fx.sounds->played.size(), 2u);
}

// The header shows the new total, not the change: adding 1 to reach 51 displays 51. Money added
// with the PER_SECOND tag takes the separate overtime display, but money spent with the same tag
// uses the normal one.
TEST(CurCurrenciesEvents, TheTopBarFollowsEveryChange)
{
    Game g;
    auto* header = uirec::GiveHeader(*g.uiSystem);
    auto* main = uirec::GiveMainMenu(*g.uiSystem);
    auto listener = g.container->Resolve<ICurrencyEventListener>();
    listener->OnAmountAdded(1, 51, "Money", "PER_SECOND");
    listener->OnAmountAdded(5, 56, "Money", "");
    listener->OnAmountAdded(2, 2, "Parts", "");
    listener->OnAmountAdded(3, 3, "Tech", "");
    listener->OnAmountSpent(6, 50, "Money", "PER_SECOND");
    listener->OnAmountSpent(1, 2, "Tech", "");
    listener->OnAmountSpent(1, 1, "Parts", "");
    EXPECT_EQ(header->calls,
              (std::vector<std::string>{"ShowMoneyOvertime 51", "ShowMoney 56", "ShowParts 2", "ShowTech 3",
                                        "ShowMoney 50", "ShowTech 2", "ShowParts 1"}));
    // Seven changes cause four alert refreshes, so not each change triggers one.
    EXPECT_EQ(main->alertRefreshes, 4);
}

} // namespace
