// The prestige: the price and reward of a level, the money multiplier, the level-up and its refusals, the
// saved part, the sequence after a level-up and the reset of the city.

#include "eco_Fixture.h"
#include "scn_Fakes.h"

#include "game/GameSystem.h"
#include "game/generators/GeneratorModel.h"
#include "game/prestige/PrestigeGameInstaller.h"
#include "game/prestige/PrestigeService.h"
#include "game/prestige/IPrestigeStaticModelsService.h"
#include "platform/json/JsonSerializer.h"

#include <cmath>
#include <limits>

namespace {

using game::PrestigeStaticModel;

// A currency with a balance and a lifetime total; every change is written down.
class Wallet final : public game::currencies::ICurrencyController {
public:
    // The money wallet feeds two questions from two totals: the balance says whether a price can
    // be paid, the lifetime total how far the progress has come. Tests set the two fields apart to
    // make just one of them fall short.
    explicit Wallet(std::string type) : type(std::move(type)) {}
    std::string CurrencyType() const override { return type; }
    void AddAmount(double amount, const std::string& itemType, const std::string& itemId, const std::string&) override
    {
        balance += amount;
        lifetime += amount;
        changes.push_back(fmt::format("+{} {}:{}", amount, itemType, itemId));
    }
    // An amount equal to the balance is affordable, so a price can take the wallet down to exactly
    // 0.
    bool CanAffordCurrencyPrice(double amount) const override { return amount <= balance; }
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return lifetime; }
    double GetAmount() const override { return balance; }
    double GetAmountPending() const override { return 0; }
    void Load() override {}
    void ResetCurrency() override {}
    void Save() override {}
    // Replaces the balance without touching the lifetime total and without an entry in the
    // changes.
    void SetAmount(double amount, const std::string&) override { balance = amount; }
    void SetAmountPending(double) override {}
    // A refused spend returns before anything is written, so an empty list of changes proves that
    // no money moved. A spend that succeeds lowers the balance only; the lifetime total never
    // falls here.
    bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId, const std::string&) override
    {
        if (!CanAffordCurrencyPrice(amount)) return false;
        balance -= amount;
        changes.push_back(fmt::format("-{} {}:{}", amount, itemType, itemId));
        return true;
    }
    void SetSendAnalytics(bool) override {}

    std::string type;
    double balance = 0;
    double lifetime = 0;
    std::vector<std::string> changes;
};

// The price and the progress share one money wallet, while the multiplier reads the tech wallet.
// Earned money therefore counts towards both conditions of a level-up at once.
struct PrestigeWallets final : game::IPrestigeCurrenciesService {
    std::shared_ptr<Wallet> money = std::make_shared<Wallet>("Money");
    std::shared_ptr<Wallet> tech = std::make_shared<Wallet>("Tech");
    std::shared_ptr<game::currencies::ICurrencyController> LevelUpCostCurrency() const override { return money; }
    std::shared_ptr<game::currencies::ICurrencyController> PrestigeCurrencyForMultiplier() const override { return tech; }
    std::shared_ptr<game::currencies::ICurrencyController> PrestigeCurrencyForProgress() const override { return money; }
};

// Price records by id. A level that was not added gives null, which is how the tests reach the end
// of the prestige levels.
struct PrestigeRecords final : game::IPrestigeStaticModelsService {
    std::map<std::string, std::shared_ptr<PrestigeStaticModel>> records;
    void Add(int level, double cost)
    {
        auto r = std::make_shared<PrestigeStaticModel>();
        // The level is padded to two digits, so level 1 is stored as P01, the id under which the
        // service looks it up.
        r->id = fmt::format("P{:02}", level);
        r->moneyCost = cost;
        records[r->id] = r;
    }
    std::shared_ptr<PrestigeStaticModel> GetPrestigeStaticModel(const std::string& id) const override
    {
        auto it = records.find(id);
        return it == records.end() ? nullptr : it->second;
    }
};

// Counts the calls only, so a test can tell one notification from none or several.
struct RecordingPrestigeListener final : game::IPrestigeEventsListener {
    int levelUps = 0;
    void OnPrestigeLevelUp() override { ++levelUps; }
};

// The fakes exist from the start, but the service is built on the first call of Service(), so a
// test can change balance values, cards or wallets before it. Resetting the service pointer makes
// the next call build a new container and service from whatever the fakes are then.
class Prestige : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::shared_ptr<PrestigeWallets> wallets = std::make_shared<PrestigeWallets>();
    std::shared_ptr<PrestigeRecords> records = std::make_shared<PrestigeRecords>();
    std::shared_ptr<eco_test::Globals> globals = std::make_shared<eco_test::Globals>();
    std::shared_ptr<eco_test::Cards> cards = std::make_shared<eco_test::Cards>();
    std::shared_ptr<RecordingPrestigeListener> listener = std::make_shared<RecordingPrestigeListener>();
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<game::IPrestigeService> service;

    // With these values a reward is 10 x sqrt(progress / 1000) and every full 100 tech is one step
    // of the multiplier. Only levels 1 and 2 have a price, so level 2 is the last.
    void SetUp() override
    {
        records->Add(1, 1000);
        records->Add(2, 4000);
        globals->values = {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_BASE", 1000}, {"PRESTIGE_EXPO", 0.5},
                           {"TECH_FOR_MULTIPLIER", 100}};
    }
    game::IPrestigeService& Service()
    {
        // Later calls return the same service. A test that replaces a fake object, rather than
        // changing its contents, must reset the service first, because the bindings below take the
        // pointers held at this moment.
        if (service) return *service;
        // The container is kept in the fixture so that tests can add bindings of their own once
        // the service exists.
        container = platform::di::Container::Create();
        auto& c = *container;
        c.Install<game::PrestigeModuleInstaller>();
        c.Bind<game::IPrestigeSettings>().To<game::PrestigeSettings>().AsSingle();
        c.Bind<game::IPrestigeStaticModelsService>().FromInstance(records);
        c.Bind<game::IPrestigeCurrenciesService>().FromInstance(wallets);
        c.Bind<game::IPrestigeEventsListener>().FromInstance(listener);
        c.Bind<meta::ICardsService>().FromInstance(cards);
        c.Bind<game::IGlobalsService>().FromInstance(globals);
        service = c.Resolve<game::IPrestigeService>();
        service->Initialize();
        return *service;
    }
    // Raises the balance and the lifetime total alike, then clears the list, so that the changes a
    // test compares come from the service alone.
    void Earn(double money)
    {
        wallets->money->AddAmount(money, "TEST", "TEST", "");
        wallets->money->changes.clear();
    }
    // Counts the errors that contain the text. Tests set it beside the count of all errors to show
    // that no other error came with the expected one.
    size_t Errors(std::string_view text) const
    {
        size_t n = 0;
        for (const auto& t : log.Texts(platform::engine::LogLevel::Error))
            if (t.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(Prestige, ThePriceIsReducedByItsCardAndALevelWithoutARecordCostsMinusOne)
{
    // The card takes a quarter off: 1000 x 0.75 = 750 for level 1 and 4000 x 0.75 = 3000 for level
    // 2. The progress needed is reduced by the same card as the price.
    cards->Give("EXEMPLARY_NEIGHBORHOOD", 0.25f);
    EXPECT_DOUBLE_EQ(Service().GetLevelUpCost(1), 750);
    EXPECT_DOUBLE_EQ(Service().GetProgressMinimunValueRequired(2), 3000);
    // There is no record P03, and -1 marks that no price exists. Callers must treat it as a mark
    // and not as an amount.
    EXPECT_DOUBLE_EQ(Service().GetLevelUpCost(3), -1);
    EXPECT_DOUBLE_EQ(Service().GetRewardAtMiniumValue(3), 0) << "no price to reach, nothing to pay";
}

TEST_F(Prestige, TheRewardIsFlooredBeforeItsCardAndTheMultiplierGrowsInWholeSteps)
{
    // The exponent 0.5 is a square root: 10 x sqrt(4000 / 1000) = 20.
    EXPECT_DOUBLE_EQ(Service().GetRewardAtValue(4000, 1), 20);
    EXPECT_DOUBLE_EQ(Service().GetRewardAtValue(4500, 1), 21) << "10 x sqrt(4.5) = 21.2 is floored";
    // The card is given after the service was built and still counts, so it is read at each call.
    // It raises 20 to 25 and the floored 21 to 26.25; flooring after the card would give 26, and
    // no flooring at all about 26.5.
    cards->Give("TECHNOLOGY_CONTRACT", 0.25f);
    EXPECT_DOUBLE_EQ(Service().GetRewardAtValue(4000, 1), 25);
    EXPECT_DOUBLE_EQ(Service().GetRewardAtValue(4500, 1), 26.25) << "not rounded after the card";

    // The tech is divided by 100, cut to a whole number and never read below 1: 0 and 199.9 both
    // give 1, and 250 gives 2. A total beyond the range of a float gives the largest float instead
    // of infinity.
    const std::pair<double, float> multipliers[] = {{0, 1}, {150, 1}, {199.9, 1}, {250, 2}, {1e60, 3.4028235e38f}};
    for (const auto& [tech, expected] : multipliers) EXPECT_FLOAT_EQ(Service().GetCurrenciesMultiplier(tech), expected) << tech;
    // Only the lifetime total is set and the balance stays 0, so the form without an argument must
    // read the lifetime total. Spending tech would not lower the multiplier.
    wallets->tech->lifetime = 250;
    EXPECT_FLOAT_EQ(Service().CurrenciesMultiplier(), 2);
    // The huge total above was limited quietly: it is a valid number and not an error in the
    // balance values.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
}

TEST_F(Prestige, BalanceValuesThatWouldDivideByZeroOrGiveNoNumberReadAsNoBonusWithOneErrorPerCause)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each case spoils one input and expects the other result to stay right. Without
    // TECH_FOR_MULTIPLIER, for instance, the multiplier is 1 while the reward is still 10 x
    // sqrt(4) = 20. A missing value reads as 0, and a negative progress under the exponent 0.5 has
    // no real result.
    struct Case {
        const char* what;
        std::map<std::string, double> globals;
        double progress;
        double tech;
        double reward;
        float multiplier;
        const char* error;
    } cases[] = {
        {"no TECH_FOR_MULTIPLIER", {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_BASE", 1000}, {"PRESTIGE_EXPO", 0.5}}, 4000, 500, 20, 1,
         "TECH_FOR_MULTIPLIER is 0"},
        {"a negative TECH_FOR_MULTIPLIER", {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_BASE", 1000}, {"PRESTIGE_EXPO", 0.5}, {"TECH_FOR_MULTIPLIER", -5}},
         4000, 500, 20, 1, "TECH_FOR_MULTIPLIER is -5"},
        {"an infinite tech total", {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_BASE", 1000}, {"PRESTIGE_EXPO", 0.5}, {"TECH_FOR_MULTIPLIER", 100}},
         4000, inf, 20, 1, "money multiplier for a tech amount of inf"},
        {"a tech total that is no number", {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_BASE", 1000}, {"PRESTIGE_EXPO", 0.5}, {"TECH_FOR_MULTIPLIER", 100}},
         4000, nan, 20, 1, "money multiplier for a tech amount of nan"},
        {"no PRESTIGE_BASE", {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_EXPO", 0.5}, {"TECH_FOR_MULTIPLIER", 100}}, 4000, 0, 0, 1,
         "PRESTIGE_BASE is 0"},
        {"a negative progress", {{"PRESTIGE_MULTI", 10}, {"PRESTIGE_BASE", 1000}, {"PRESTIGE_EXPO", 0.5}, {"TECH_FOR_MULTIPLIER", 100}},
         -4000, 0, 0, 1, "prestige reward for a progress of -4000 is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The service is built again and the log emptied, so that the error counts below belong to
        // this case alone.
        service.reset();
        log.Clear();
        globals->values = c.globals;
        wallets->tech->lifetime = c.tech;
        // The money multiplier may be asked for very often, so three reads of both figures must
        // still leave a single line in the log.
        for (int read = 0; read < 3; ++read) {
            EXPECT_DOUBLE_EQ(Service().GetRewardAtValue(c.progress, 1), c.reward);
            EXPECT_FLOAT_EQ(Service().CurrenciesMultiplier(), c.multiplier);
        }
        EXPECT_EQ(Errors(c.error), 1u) << "one error per cause, not one per read";
        // The total is checked as well: the figure that was not spoiled must not log anything.
        EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u);
    }
}

TEST_F(Prestige, ALevelUpPaysThePriceGivesTheTechAndRestartsTheProgress)
{
    // Balance and lifetime total both become 1000, exactly the price of level 1, so both
    // conditions are met at their limit.
    Earn(1000);
    ASSERT_TRUE(Service().CanPrestige()) << "progress equal to the price is enough";
    ASSERT_TRUE(Service().LevelUp());
    EXPECT_EQ(Service().Level(), 1);
    // The item id carries the level reached, 1, and not the level left. The price and the reward
    // use the same one.
    EXPECT_EQ(wallets->money->changes, (std::vector<std::string>{"-1000 PRESTIGE:PRESTIGE_1"}));
    // 10 x sqrt(1000 / 1000)
    EXPECT_EQ(wallets->tech->changes, (std::vector<std::string>{"+10 PRESTIGE:PRESTIGE_1"}));
    EXPECT_EQ(listener->levelUps, 1);
    EXPECT_DOUBLE_EQ(wallets->money->lifetime, 1000) << "spending leaves the lifetime total";
    // Progress is the lifetime total less its value at the last level-up: 1000 - 1000 = 0. The
    // total itself is not reset.
    EXPECT_DOUBLE_EQ(Service().GetProgressValue(), 0);
    EXPECT_FALSE(Service().CanPrestige());
    // The lifetime total is now 5000, which gives a progress of 5000 - 1000 = 4000. The balance
    // was 0 after the first price, so 4000 pays level 2 exactly.
    Earn(4000);
    EXPECT_DOUBLE_EQ(Service().GetProgressValue(), 4000);
    EXPECT_TRUE(Service().LevelUp());
    EXPECT_EQ(Service().Level(), 2);
}

TEST_F(Prestige, ARefusedLevelUpSaysWhyAndChangesNothing)
{
    // The first two cases miss the price of 1000 by 1, each on one side only, so each message must
    // come from its own check. In the third both totals are ample and only the missing record of
    // level 3 can refuse.
    struct Case {
        const char* what;
        double balance;
        double lifetime;
        int level;
        const char* error;
    } cases[] = {
        {"short of money", 999, 5000, 0, "Tried to perform prestige without enough currency."},
        {"short of progress", 5000, 999, 0, "Tried to perform prestige without enough progress."},
        // Spending -1 would raise money and still pay a reward.
        {"past the last level", 1e9, 1e9, 2, "Tried to perform prestige past the last prestige level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset has to go with the new wallets: a service already built would go on using the
        // old ones. The next call of Service() binds the new pair.
        service.reset();
        log.Clear();
        wallets = std::make_shared<PrestigeWallets>();
        wallets->money->balance = c.balance;
        wallets->money->lifetime = c.lifetime;
        // A saved lifetime amount of 0 makes the progress equal to the whole lifetime total of the
        // case.
        Service().LoadPersistentData({c.level, 0});
        EXPECT_FALSE(Service().LevelUp());
        EXPECT_EQ(Service().Level(), c.level);
        EXPECT_TRUE(wallets->money->changes.empty());
        EXPECT_TRUE(wallets->tech->changes.empty());
        EXPECT_EQ(listener->levelUps, 0);
        EXPECT_EQ(Errors(c.error), 1u);
    }
    // The service is still the one of the last case, at level 2. The missing price of -1 is below
    // both totals, so CanPrestige answers true and LevelUp needs its own check for the last level.
    EXPECT_TRUE(Service().CanPrestige()) << "the screens, not CanPrestige, stop at the last level";
}

TEST_F(Prestige, TheSavedPartRoundTripsAndBadValuesReadZeroWithAnError)
{
    Earn(1000);
    ASSERT_TRUE(Service().LevelUp());
    platform::json::JsonSerializer json;
    const std::string text = json.Serialize(Service().GeneratePersistenData());
    // The exact key names and the form without spaces are checked, because saves already written
    // depend on these names.
    EXPECT_NE(text.find("\"level\":1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"previousPrestigeLifetimeAmount\":1000"), std::string::npos) << text;

    game::PrestigePersistentModel read;
    json.Populate(text, read);
    // A new service starts without the level just gained, so what is checked next can only come
    // from the text that was read.
    service.reset();
    Service().LoadPersistentData(read);
    EXPECT_EQ(Service().Level(), 1);
    // The wallet still holds a lifetime total of 1000. Had the saved amount been lost, the
    // progress would read 1000 instead of 0.
    EXPECT_DOUBLE_EQ(Service().GetProgressValue(), 0);

    // The two values are judged apart: a bad level becomes 0 while a good amount of 500 is kept,
    // and the other way round. Two bad values give two errors.
    struct Case {
        int32_t level;
        double lifetime;
        int32_t readLevel;
        double readLifetime;
        size_t errors;
    } cases[] = {
        {-3, 500, 0, 500, 1},
        {2, -5, 2, 0, 1},
        {2, std::numeric_limits<double>::quiet_NaN(), 2, 0, 1},
        {-1, std::numeric_limits<double>::infinity(), 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        log.Clear();
        Service().LoadPersistentData({c.level, c.lifetime});
        EXPECT_EQ(Service().Level(), c.readLevel);
        // The amount is read back through the generated save data, so a bad value is also shown
        // not to reach the next save.
        EXPECT_DOUBLE_EQ(Service().GeneratePersistenData().previousPrestigeLifetimeAmount, c.readLifetime);
        EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), c.errors);
    }
}

TEST_F(Prestige, TheScreenFiguresAreTakenBeforeTheLevelUp)
{
    Earn(4000);
    wallets->tech->lifetime = 190;
    // The service has not been built yet, so the call below creates the container that the binding
    // after it needs. Without that call the container would be null.
    container = nullptr;
    Service();
    container->Bind<game::IPrestigeLevelUpDataService>().To<game::PrestigeLevelUpDataService>().AsSingle();
    const auto data = container->Resolve<game::IPrestigeLevelUpDataService>()->CalculatePrestigeLevelUpData();
    // The reward is for the whole progress, 10 x sqrt(4000 / 1000) = 20, although level 1 costs
    // only 1000, which would give 10.
    EXPECT_DOUBLE_EQ(data.reward, 20);
    // 190 tech is one full step of 100. The next multiplier counts the reward in: 190 + 20 = 210,
    // which is two steps.
    EXPECT_FLOAT_EQ(data.currentMultiplier, 1);
    EXPECT_FLOAT_EQ(data.nextMultiplier, 2) << "190 + 20 tech";
}

// ---- the sequence after a level-up ----

class PrestigeSequence : public Prestige {
protected:
    std::unique_ptr<platform::engine::Application> app;
    // The flows are handed over by address. As members of the fixture they outlive the
    // application, which TearDown releases.
    scntest::Flow gameFlow{"gameFlow"};
    scntest::Flow uiFlow{"uiFlow"};
    std::shared_ptr<ui::FireUISystem> ui = std::make_shared<ui::FireUISystem>();
    std::shared_ptr<eco_test::Goals> goals = std::make_shared<eco_test::Goals>();
    // Not owned by the fixture: the component belongs to its game object, and one test destroys
    // that object. The pointer must not be used after that.
    game::GameSystem* gameSystem = nullptr;
    std::shared_ptr<game::IPrestigeEventsListener> sequence;

    void SetUp() override
    {
        Prestige::SetUp();
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        // The application is created before the game object, which has to live in it.
        app = std::make_unique<platform::engine::Application>(options);
        gameSystem = platform::engine::GameObject::Create("GameSystem")->AddComponent<game::GameSystem>();
        gameSystem->SetFlows(&gameFlow, nullptr);
        ui->SetFlow(&uiFlow);
        // Builds the container; the bindings below would otherwise go through a null pointer.
        Service();
        container->Bind<game::GameSystem>().FromInstance(gameSystem);
        container->Bind<ui::FireUISystem>().FromInstance(ui);
        container->Bind<meta::IGoalsSystem>().FromInstance(goals);
        // Bound under its own class, while the interface stays bound to the recording listener. A
        // level-up therefore does not start this sequence, and the tests call it by hand.
        container->Bind<game::PrestigeEventsListener>().AsSingle();
        sequence = container->Resolve<game::PrestigeEventsListener>();
    }
    void TearDown() override
    {
        // What refers to the game system is released first and the application last, so nothing
        // here still holds the component when its application goes.
        sequence.reset();
        service.reset();
        container.reset();
        app.reset();
    }
};

TEST_F(PrestigeSequence, TheGameFlowHearsAtOnceTheMenusCloseAfterFourTenthsAndThenTheGoalIsReached)
{
    Earn(1000);
    // The level-up comes first because the goal reached later is named after the current level:
    // level 1 gives Prestige/Level_01.
    ASSERT_TRUE(Service().LevelUp());
    sequence->OnPrestigeLevelUp();
    EXPECT_EQ(gameFlow.events, (std::vector<std::string>{"PRESTIGE_LEVEL_UP"}));
    EXPECT_TRUE(uiFlow.events.empty());

    // The steps add up to 0.39 s and then 0.40 s, which places the delay within a hundredth of a
    // second.
    app->Step(0.25f);
    app->Step(0.14f);
    EXPECT_TRUE(uiFlow.events.empty()) << "not at 0.39 s";
    EXPECT_TRUE(goals->reached.empty());
    app->Step(0.01f);
    EXPECT_EQ(uiFlow.events, (std::vector<std::string>{"CLOSE_BUTTON_CLICKED"}));
    EXPECT_EQ(goals->reached, (std::vector<std::string>{"Prestige/Level_01"}));
    // A further second shows that the sequence runs once and does not repeat its events.
    app->Step(1.0f);
    EXPECT_EQ(gameFlow.events.size(), 1u);
    EXPECT_EQ(uiFlow.events.size(), 1u);
}

TEST_F(PrestigeSequence, LeavingTheGameSceneStopsAWaitingSequence)
{
    sequence->OnPrestigeLevelUp();
    // The sequence is waiting at this point. The two steps after it reach 0.5 s, past the delay of
    // 0.4 s, so one that was still running would have closed the menus.
    platform::engine::Destroy(gameSystem->gameObject());
    app->Step(0.2f);
    app->Step(0.3f);
    EXPECT_TRUE(uiFlow.events.empty());
    EXPECT_TRUE(goals->reached.empty());
}

// ---- the reset ----

class PrestigeReset : public eco_test::Economy {};

TEST_F(PrestigeReset, TheCityGoesButTheResearchesTechAndOtherStatisticsStay)
{
    // One generator of each kind: the research has to survive the reset and the upgrade has to go.
    generatorRecords->Add("RESEARCH_TRUCK", "Research", 0);
    generatorRecords->Add("UPGRADE_TRUCK_TANK", "Upgrade", 0);
    Build();
    BindDistrict(1);
    // Stations and districts must exist before the reset, or the checks for empty lists at the end
    // would prove nothing.
    ASSERT_FALSE(stations->FireStations().empty());
    ASSERT_EQ(districts->Districts().size(), 2u);
    // The total and the count of each district are separate entries, 300 = 200 + 100, and all
    // three have to be cleared. The disaster count stands for the statistics that stay.
    statistics->doubles["FIRES_EXTINGUISED"] = 300;
    statistics->doubles["FIRES_EXTINGUISED_DISTRICT_01"] = 200;
    statistics->doubles["FIRES_EXTINGUISED_DISTRICT_02"] = 100;
    statistics->ints["DISASTER_COUNT"] = 4;

    // The real service at level 1, priced 1000 less a quarter; the card gives half of that back.
    auto records = std::make_shared<PrestigeRecords>();
    records->Add(1, 1000);
    cards->Give("EXEMPLARY_NEIGHBORHOOD", 0.25f);
    cards->Give("PRESTIGIOUS_CONTRACT", 0.5f);
    container->Bind<game::IPrestigeStaticModelsService>().FromInstance(records);
    // These wallets are not the economy's own money. The bonus of the reset is expected in the
    // economy's money, so the two cannot be confused.
    container->Bind<game::IPrestigeCurrenciesService>().FromInstance(std::make_shared<PrestigeWallets>());
    container->Install<game::PrestigeModuleInstaller>();
    container->Bind<game::IPrestigeSettings>().To<game::PrestigeSettings>().AsSingle();
    container->Bind<game::IPrestigeResetService>().To<game::PrestigeResetService>().AsSingle();
    auto prestige = container->Resolve<game::IPrestigeService>();
    // The reset follows a level-up, so the level is already 1 and the bonus comes from the price
    // of the level just reached.
    prestige->LoadPersistentData({1, 0});
    const double moneyBefore = currencies->money->GetAmount();
    // Cleared so that the list holds only what the reset itself adds.
    currencies->money->adds.clear();

    container->Resolve<game::IPrestigeResetService>()->ResetGame();

    std::vector<std::string> left;
    for (const auto& g : generators->All()) left.push_back(g->GeneratorBaseModel()->id);
    EXPECT_EQ(left, (std::vector<std::string>{"RESEARCH_TRUCK"}));
    EXPECT_TRUE(stations->FireStations().empty());
    EXPECT_TRUE(districts->Districts().empty());
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED"], 0);
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED_DISTRICT_01"], 0);
    EXPECT_DOUBLE_EQ(statistics->doubles["FIRES_EXTINGUISED_DISTRICT_02"], 0);
    EXPECT_EQ(statistics->ints["DISASTER_COUNT"], 4);
    EXPECT_EQ(prestige->Level(), 1);
    // 1000 x 0.75 = 750 is the reduced price, and half of it is 375. Taking half of the full price
    // would give 500.
    EXPECT_EQ(currencies->money->adds, (std::vector<std::string>{"PRESTIGE:PRESTIGE_CARD_BONUS:375"}));
    EXPECT_DOUBLE_EQ(currencies->money->GetAmount(), moneyBefore + 375);
}

} // namespace
