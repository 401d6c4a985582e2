/*
 * Checks the alert badge of the user interface and the rules that supply its number. The first
 * tests put a rule with a preset count beneath a badge and follow that number through a refresh to
 * the label, the animator and the dump tag, and then through the main screen that batches such
 * refreshes. The later tests run calculators against the economy fixture, changing balances,
 * levels, requirements, statistics or records and comparing the next count. Several of them keep
 * one calculator alive over a whole sequence of changes, so a result remembered from an earlier
 * count shows up as a wrong number. Services that the economy does not need to supply for real are
 * replaced by small fakes assigned straight to the calculator's fields.
 */
#include "tests/game/eco_Fixture.h"

#include "game/prestige/IPrestigeService.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "ui/alerts/Alert.h"
#include "ui/alerts/DistrictsAlertsCalculator.h"
#include "ui/alerts/FireStationAlertsCalculator.h"
#include "ui/alerts/IAlertsCalculator.h"
#include "ui/alerts/LaboratoryAlertsCalculator.h"
#include "ui/alerts/PrestigeAlertsCalculator.h"
#include "ui/alerts/QuestsAlertsCalculator.h"
#include "tests/ui/alerts_QuestFakes.h"
#include "ui/alerts/WorkshopAlertsCalculator.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;

// A counting rule the test sets.
class FixedCalculator : public platform::engine::Component, public ui::IAlertsCalculator {
public:
    int count = 0;
    // Grows by one with each calculation, so a test can prove when counting happens and not just
    // what it yields.
    int asked = 0;
    int CalculateNumberOfAlerts() override
    {
        ++asked;
        return count;
    }
};

// Gives each test its own application. The log capture is declared before the application, so it
// is constructed first and also outlives it. The label and calculator pointers own nothing; they
// point at components of the badge built last.
class AlertBadge : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
    }
    void TearDown() override { app.reset(); }

    // A badge with an animator holding "IsVisible", a label, and (when asked) a calculator beneath.
    ui::Alert* Badge(const std::string& name, bool withCalculator)
    {
        // The label and the calculator are created as children before the alert is initialised,
        // because the alert looks for its calculator beneath itself. Each call overwrites both
        // fixture pointers, so a test with two badges must save the first calculator before
        // building the second.
        auto* object = GameObject::Create(name);
        auto controller = std::make_shared<platform::engine::AnimatorController>();
        // Declared through the constant, while the first test reads the parameter back by the
        // literal "IsVisible"; changing the constant's value alone makes that test fail.
        controller->AddParameter(ui::Alert::IS_VISIBLE, platform::engine::AnimatorParameterType::Bool);
        controller->SetDefaultState(controller->AddState("Hidden", 1.0f));
        controller->AddState("Shown", 1.0f);
        object->AddComponent<platform::engine::Animator>()->SetController(controller);
        label = GameObject::Create("Label", object->transform())->AddComponent<platform::ui::Text>();
        // Set to null when no calculator is asked for, so that the pointer of an earlier badge is
        // not left behind.
        calculator = withCalculator
                         ? GameObject::Create("Calculator", object->transform())->AddComponent<FixedCalculator>()
                         : nullptr;
        auto* alert = object->AddComponent<ui::Alert>();
        alert->Initialize();
        return alert;
    }
    static std::string Tag(const ui::Alert& alert)
    {
        std::vector<std::string> tags;
        alert.AppendDumpTags(tags);
        // Only the first tag is looked at; an alert that appends none gives an empty string, which
        // matches neither expected tag.
        return tags.empty() ? std::string() : tags.front();
    }

    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    platform::ui::Text* label = nullptr;
    FixedCalculator* calculator = nullptr;
};

// One badge passes through all the cases, so each also tests the change from the state before it.
TEST_F(AlertBadge, ShowsTheCountUpToNineThenPlusNineAndHidesAtZero)
{
    auto* alert = Badge("StationAlert", true);
    ASSERT_NE(alert->Calculator(), nullptr) << "found beneath the badge";
    struct Case {
        int count;
        bool visible;
        const char* text;
    };
    // 9 is the last count shown as itself and 10 the first shown as "+9". The 0 after 250 must
    // clear the "+9" and hide the badge, the 3 must bring it back, and -2 is treated like 0.
    const std::vector<Case> cases = {{1, true, "1"}, {9, true, "9"}, {10, true, "+9"}, {250, true, "+9"},
                                     {0, false, ""},  {3, true, "3"}, {-2, false, ""}};
    for (const Case& c : cases) {
        calculator->count = c.count;
        alert->Refresh();
        EXPECT_EQ(alert->IsVisible(), c.visible) << c.count;
        EXPECT_EQ(label->text, c.text) << c.count;
        EXPECT_EQ(Tag(*alert), c.visible ? "alert(visible)" : "alert(hidden)") << c.count;
        EXPECT_EQ(alert->GetComponent<platform::engine::Animator>()->GetBool("IsVisible"), c.visible);
    }
    // Seven cases must give exactly seven calculations. This also shows that initialising the
    // badge, asking whether it is visible and reading its tag do not calculate anything.
    EXPECT_EQ(calculator->asked, static_cast<int>(cases.size())) << "one count per refresh";
}

TEST_F(AlertBadge, WithoutACalculatorBeneathItNeverChanges)
{
    auto* alert = Badge("DistrictsAlert", false);
    // A text that no refresh would produce by accident from an absent rule: if the refresh treated
    // a missing calculator as a count of 0, the label would be cleared.
    label->text = "7";
    alert->Refresh();
    EXPECT_EQ(label->text, "7");
    EXPECT_FALSE(alert->IsVisible());
    EXPECT_EQ(Tag(*alert), "alert(hidden)");

    // A badge with neither label nor animator says so once and still counts into what it has.
    auto* bare = GameObject::Create("BareAlert");
    auto* rule = GameObject::Create("Calculator", bare->transform())->AddComponent<FixedCalculator>();
    auto* badge = bare->AddComponent<ui::Alert>();
    // Cleared after the objects are built, so that the single warning expected below can only come
    // from the two initialisations.
    log.Clear();
    badge->Initialize();
    // The second call must not repeat the warning, and the missing label and missing animator
    // together must give one line, not two.
    badge->Initialize();
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Warning), 1u);
    rule->count = 4;
    badge->Refresh();
    // Visibility is the alert's own state: with a count of 4 it turns true even though there is no
    // animator to carry it.
    EXPECT_TRUE(badge->IsVisible());
    EXPECT_EQ(Tag(*badge), "alert(visible)");
}

// Separates asking for a refresh from doing it: calls to RefreshAlerts leave a request, and the
// next Tick carries out one count for however many were made.
TEST_F(AlertBadge, AHundredRefreshesInAFrameCountEachRuleOnceAtTheMainScreensTick)
{
    auto* object = GameObject::Create("MainMenu");
    object->AddComponent<platform::ui::Canvas>();
    object->AddComponent<platform::ui::CanvasGroup>();
    ui::Alert* station = Badge("StationAlert", true);
    // Saved here because building the second badge replaces the fixture's calculator pointer.
    FixedCalculator* stationRule = calculator;
    // Both badges are moved beneath the menu before the menu is initialised, which is when it has
    // to find them for the size check below.
    station->transform()->SetParent(object->transform());
    ui::Alert* lab = Badge("LabAlert", true);
    FixedCalculator* labRule = calculator;
    lab->transform()->SetParent(object->transform());
    auto* menu = object->AddComponent<ui::FireMainMenu>();
    menu->Initialize();
    menu->ShowInstantly();
    ASSERT_EQ(menu->Alerts().size(), 2u) << "the badges beneath the main screen";
    // Taken as a baseline after start-up, so the checks that follow depend only on the growth from
    // here and not on how many counts initialising and showing the menu take.
    const int asked = stationRule->asked;
    EXPECT_EQ(labRule->asked, asked) << "initialisation counts at once";

    stationRule->count = 12;
    for (int i = 0; i < 100; ++i) menu->RefreshAlerts();
    EXPECT_EQ(stationRule->asked, asked) << "nothing is counted inside the calls";
    menu->Tick(0.016f);
    EXPECT_EQ(stationRule->asked, asked + 1);
    EXPECT_EQ(labRule->asked, asked + 1);
    EXPECT_EQ(station->IsVisible(), true);
    // The first tick must have used up the request; if it stayed set, every later frame would
    // count all the badges again.
    menu->Tick(0.016f);
    EXPECT_EQ(stationRule->asked, asked + 1) << "a tick with nothing asked counts nothing";
    // Refresh takes the direct path and does not wait for a tick, so the number grows before the
    // call returns.
    menu->Refresh();
    EXPECT_EQ(stationRule->asked, asked + 2) << "a refresh counts at once";
}

// ---- the counting rules on the real economy ----

// Currencies by id: only the money exists.
class MoneyOnly final : public game::currencies::ICurrenciesService {
public:
    // Shares the controller it is given instead of making one, so a change to the fixture's wallet
    // is still seen through this service.
    explicit MoneyOnly(std::shared_ptr<game::currencies::MoneyCurrencyController> m) : money(std::move(m)) {}
    std::shared_ptr<game::currencies::MoneyCurrencyController> money;
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return money; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string& id) const override
    {
        // Any id but "Money" gives null. That is how the "Stars" rows below become a currency a
        // calculator cannot find.
        return id == "Money" ? money : nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};

// Adds researches and upgrades to the economy and holds the helpers shared by the counting tests.
// Records are edited before Build, and calculators that need injection are created after it.
class AlertRules : public eco_test::Economy {
protected:
    void InstallMore(platform::di::Container& c) override
    {
        // Both modules are needed for the tests that resolve IResearchesSystem and IUpgradesSystem
        // from the container.
        c.Install<game::ResearchesModuleInstaller>();
        c.Install<game::UpgradesModuleInstaller>();
    }
    // A change of what a count reads, and the count expected after it.
    struct Step {
        const char* why;
        // Run just before the count. It works on the state left by the steps before it, so the
        // order of the steps is part of the test.
        std::function<void()> change;
        int expected;
    };
    // Each change, then the count, twice: what a count keeps must not change the next one.
    static void CountAfterEach(ui::IAlertsCalculator& calculator, const std::vector<Step>& steps)
    {
        // The first count after a change catches a stale result; the second catches a count that
        // alters what it keeps, for instance by adding to a total it has already stored.
        for (const Step& step : steps) {
            step.change();
            EXPECT_EQ(calculator.CalculateNumberOfAlerts(), step.expected) << step.why;
            EXPECT_EQ(calculator.CalculateNumberOfAlerts(), step.expected) << step.why << ", counted again";
        }
    }
    template <class T>
    T* Calculator(const std::string& name)
    {
        auto* calculator = GameObject::Create(name)->AddComponent<T>();
        // Takes the services from the container, so the callers build the economy first. A test
        // that wants another service replaces the field after this call.
        calculator->Inject(*container);
        return calculator;
    }
    game::generators::GeneratorStaticModel& Record(const std::string& id)
    {
        // The id must already have a record, as the lookup is dereferenced without a check. The
        // reference lets a test edit the record in place.
        return *generatorRecords->records.find(id)->second;
    }
};

// Gives the first station one vehicle for each outcome: open, waiting for a requirement, at its
// cap and too dear.
TEST_F(AlertRules, TheStationNearestTheFocusCountsItsAffordableLevelsAndItsOpenVehicles)
{
    records->stations[0]->vehicles = {"D01_TRUCK_01", "D01_TRUCK_02", "D01_TRUCK_03", "D01_TRUCK_04"};
    for (const char* id : {"D01_TRUCK_01", "D01_TRUCK_02", "D01_TRUCK_03", "D01_TRUCK_04"})
        generatorRecords->Add(id, "Truck", 10).districtNumber = 1;
    Record("D01_TRUCK_02").requiredGeneratorsIds = {"D01_TRUCK_01"};
    Record("D01_TRUCK_02").requiredGeneratorsLevels = {5};
    // With a cap of 0 the truck is already at its last level before anything is bought, so it has
    // no next level to count.
    Record("D01_TRUCK_03").maxLevel = 0;
    Record("D01_TRUCK_04").buildCost = 1e9;
    // District 2's station can buy nothing.
    for (const char* id : {"D02_STATION", "D02_STATION_CAPACITY", "D02_STATION_GENERATION"}) {
        Record(id).baseCost = 1e9;
        Record(id).buildCost = 1e9;
    }
    Build();
    auto* calculator = Calculator<ui::FireStationAlertsCalculator>("StationCalculator");
    // Asked before any district is bound, to show that a station without a view is passed over
    // rather than measured from.
    EXPECT_EQ(calculator->CalculateNumberOfAlerts(), 0) << "no station has a view yet";

    BindDistrict(1);
    // District 2 is unlocked before it is bound, so that two stations compete for being nearest,
    // as the size check below confirms.
    districts->FindByNumber(2)->UnlockFree();
    auto second = BindDistrict(2);
    ASSERT_EQ(stations->FireStations().size(), 2u);
    EXPECT_EQ(calculator->CalculateNumberOfAlerts(), 4)
        << "equal distances: the first station; its three generators and truck 1 (2 lacks truck 1 at level 5, "
           "3 is at its cap, 4 is too dear)";

    // District 2's station marker moves onto the focus.
    const auto* marker = stations->FindByDistrict(2)->Points()->FindFirstOfType(scene::ePointType::WorldUI);
    // The view is reached through its interface, and the cast to a component gives access to its
    // transform. A missing marker and a view that is no component both end as null and stop the
    // test at the assertion.
    auto* markerView = marker ? dynamic_cast<platform::engine::Component*>(marker->View()) : nullptr;
    ASSERT_NE(markerView, nullptr);
    // Puts the second station at distance zero from the focus, which ends the tie that the first
    // one won.
    markerView->transform()->SetPosition(camera->FocusedPoint());
    EXPECT_EQ(calculator->CalculateNumberOfAlerts(), 0) << "the nearer station can buy nothing";

    // Without a camera there is no focus to measure from, so the count falls back to 0. Two counts
    // must still log only one error, since badges are refreshed again and again.
    calculator->_cameraService.reset();
    log.Clear();
    EXPECT_EQ(calculator->CalculateNumberOfAlerts(), 0);
    EXPECT_EQ(calculator->CalculateNumberOfAlerts(), 0);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u) << "a missing service is told once";
}

// What the nearest station's generators ask is kept between counts while no generator changed: the
// balance, a level bought, a requirement met and another station nearer the focus must each
// show at the next count.
TEST_F(AlertRules, TheStationCountFollowsTheBalanceTheLevelsAndTheNearestStationBetweenCounts)
{
    records->stations[0]->vehicles = {"D01_TRUCK_01", "D01_TRUCK_02"};
    for (const char* id : {"D01_TRUCK_01", "D01_TRUCK_02"}) generatorRecords->Add(id, "Truck", 10).districtNumber = 1;
    Record("D01_TRUCK_02").requiredGeneratorsIds = {"D01_TRUCK_01"};
    Record("D01_TRUCK_02").requiredGeneratorsLevels = {3};
    for (const char* id : {"D02_STATION", "D02_STATION_CAPACITY", "D02_STATION_GENERATION"}) {
        Record(id).baseCost = 1e9;
        Record(id).buildCost = 1e9;
    }
    Build();
    BindDistrict(1);
    districts->FindByNumber(2)->UnlockFree();
    auto second = BindDistrict(2);
    auto* calculator = Calculator<ui::FireStationAlertsCalculator>("StationCalculator");
    // The first vehicle in the station's list is truck 1, the one truck 2 waits for.
    auto* firstTruck = stations->FindByDistrict(1)->Vehicles().front().get();
    const auto* marker = stations->FindByDistrict(2)->Points()->FindFirstOfType(scene::ePointType::WorldUI);
    auto* markerView = marker ? dynamic_cast<platform::engine::Component*>(marker->View()) : nullptr;
    ASSERT_NE(markerView, nullptr);
    // Kept so that a later step can put the marker back and make the first station the nearest
    // again.
    const glm::vec3 away = markerView->transform()->position();
    wallet->wallets["Money"] = 1000;
    // At 1000 the count is three generators and truck 1, so 4; truck 1 at level 3 opens truck 2,
    // so 5. Truck 2 then has the lowest price, 10: a balance of 9 pays for nothing and 10 pays for
    // just that one. A failed ASSERT inside a step leaves only its lambda, so the remaining steps
    // still run.
    const std::vector<Step> steps = {
        {"the first station: its three generators and truck 1", [] {}, 4},
        {"the balance below every price", [&] { wallet->wallets["Money"] = 5; }, 0},
        {"the balance back", [&] { wallet->wallets["Money"] = 1000; }, 4},
        {"truck 1 bought up to level 3: truck 2 opens",
         [&] {
             while (firstTruck->Level() < 3) ASSERT_TRUE(firstTruck->LevelUp());
             // Restored after the purchases, so the expected 5 depends on truck 2 opening and not
             // on what the levels cost.
             wallet->wallets["Money"] = 1000;
         },
         5},
        {"the balance at 9: every price is above it", [&] { wallet->wallets["Money"] = 9; }, 0},
        {"the balance at 10: truck 2's first level paid exactly", [&] { wallet->wallets["Money"] = 10; }, 1},
        {"district 2's station moved onto the focus: it can buy nothing",
         [&] { markerView->transform()->SetPosition(camera->FocusedPoint()); }, 0},
        {"moved away again, with the balance back",
         [&] {
             // Position and balance are both put back: the step before had moved the marker, and
             // the balance was still 10, which would give 1 and not 5.
             markerView->transform()->SetPosition(away);
             wallet->wallets["Money"] = 1000;
         },
         5},
    };
    CountAfterEach(*calculator, steps);
}

// Two separate sources add up: an unlocked district with a full bar and a paid level, and a locked
// district whose unlock is paid.
TEST_F(AlertRules, DistrictsCountLevelUpsAndLockedDistrictsBelowTheirLastLevelWhoseUnlockIsPaid)
{
    Build();
    BindDistrict(1);
    auto* calculator = Calculator<ui::DistrictsAlertsCalculator>("DistrictsCalculator");
    auto second = districts->FindByNumber(2);
    struct Case {
        double fires;
        double money;
        int lockedLevel;
        int expected;
        const char* why;
    };
    // Read from the district itself, so the case of a locked district at its last level holds
    // whatever that level is.
    const int last = second->MaxLevel();
    // The unlock costs 1000, so 999 gives 0 and 1000 gives 1. With 50 fires district 1 adds one
    // more, giving 2; putting district 2 at its last level takes its share away again, giving 1.
    const std::vector<Case> cases = {
        {0, 999, 0, 0, "no fires put out, the unlock 1 short"},
        {0, 1000, 0, 1, "the unlock paid exactly"},
        {50, 1000, 0, 2, "district 1's bar full and its level paid"},
        {50, 1000, last, 1, "a locked district at its last level is not counted"},
        {50, 50, 0, 0, "neither price paid"},
    };
    for (const Case& c : cases) {
        // All three inputs are written for every case, so no case inherits a value from the one
        // before.
        statistics->doubles["FIRES_EXTINGUISED_DISTRICT_01"] = c.fires;
        wallet->wallets["Money"] = c.money;
        second->model->level = c.lockedLevel;
        EXPECT_EQ(calculator->CalculateNumberOfAlerts(), c.expected) << c.why;
    }
}

// The districts' bars are kept between counts while nothing they are made of moved: a statistic written,
// the balance, a level bought and the threshold and price cards must each show at the next count.
TEST_F(AlertRules, TheDistrictsCountFollowsTheFiresTheBalanceTheLevelAndTheCardsBetweenCounts)
{
    Build();
    BindDistrict(1);
    auto* calculator = Calculator<ui::DistrictsAlertsCalculator>("DistrictsCalculator");
    auto* first = districts->FindByNumber(1)->Progress();
    const std::string fires = "FIRES_EXTINGUISED_DISTRICT_01";
    wallet->wallets["Money"] = 1000;
    // The bar needs 50 fires, then 150, then 300. At a balance of 250 the new price of 400 is not
    // paid, but the card halves it to 200 and the count becomes 1. The second card halves 300 to
    // 150, which the 150 fires fill. The last step writes the record without SetDouble, so
    // noticing only changes made through the statistics' methods would not be enough.
    const std::vector<Step> steps = {
        {"no fires put out: only district 2's unlock", [] {}, 1},
        {"50 fires added: district 1's bar is full", [&] { statistics->AddDouble(fires, 50); }, 2},
        {"the balance below both prices", [&] { wallet->wallets["Money"] = 50; }, 0},
        {"the balance back", [&] { wallet->wallets["Money"] = 1000; }, 2},
        {"district 1 levelled up: 50 of its next 150", [&] { first->LevelUp(); }, 1},
        {"the fires set to 150: full again", [&] { statistics->SetDouble(fires, 150); }, 2},
        {"the balance below the new level's price of 400", [&] { wallet->wallets["Money"] = 250; }, 0},
        {"the real-estate card halves that price", [&] { cards->Give("REAL_ESTATE_CONTRACT", 0.5f); }, 1},
        {"the balance back", [&] { wallet->wallets["Money"] = 1000; }, 2},
        {"levelled up again: 150 of 300", [&] { first->LevelUp(); }, 1},
        {"the card halves the thresholds: 150 of 150", [&] { cards->Give("NEIGHBORHOOD_COLLAB", 0.5f); }, 2},
        {"the fires reset, as a prestige does", [&] { statistics->SetDouble(fires, 0); }, 1},
        {"the fires written straight into the record", [&] { statistics->doubles[fires] = 150; }, 2},
    };
    CountAfterEach(*calculator, steps);
}

TEST_F(AlertRules, ResearchesAndUpgradesCountTheAllowedAffordableNextLevelsAndSkipWhatTheyCannotPrice)
{
    struct Row {
        const char* suffix;
        const char* currency;
        double cost;
        int maxLevel;
        bool requiresFirst;
    };
    // Only _A counts: _B has no such currency, _C lacks _A at level 3, _D is at its cap, _E is too dear.
    const std::vector<Row> rows = {{"_A", "Money", 10, 10, false},
                                   {"_B", "Stars", 10, 10, false},
                                   {"_C", "Money", 10, 10, true},
                                   {"_D", "Money", 10, 0, false},
                                   {"_E", "Money", 1e9, 10, false}};
    // The same five rows are added for both kinds, since both calculators are expected to apply
    // the same conditions.
    for (const char* kind : {"Research", "Upgrade"}) {
        for (const Row& row : rows) {
            auto& r = generatorRecords->Add(std::string(kind) + row.suffix, kind, row.cost);
            r.currencyId = row.currency;
            r.maxLevel = row.maxLevel;
            if (row.requiresFirst) {
                // The required id is built from the same kind, so a research waits for a research
                // and an upgrade for an upgrade.
                r.requiredGeneratorsIds = {std::string(kind) + "_A"};
                r.requiredGeneratorsLevels = {3};
            }
        }
    }
    Build();
    container->Resolve<game::IResearchesSystem>()->Initialize();
    container->Resolve<game::IUpgradesSystem>()->Initialize();
    auto moneyOnly = std::make_shared<MoneyOnly>(currencies->money);
    auto* laboratory = Calculator<ui::LaboratoryAlertsCalculator>("LabCalculator");
    auto* workshop = Calculator<ui::WorkshopAlertsCalculator>("WorkshopCalculator");
    // Replaced after injection, which would otherwise leave the container's own service in this
    // field.
    laboratory->_currenciesService = moneyOnly;
    workshop->_currenciesService = moneyOnly;

    log.Clear();
    EXPECT_EQ(laboratory->CalculateNumberOfAlerts(), 1);
    EXPECT_EQ(workshop->CalculateNumberOfAlerts(), 1);
    EXPECT_EQ(laboratory->CalculateNumberOfAlerts(), 1);
    EXPECT_EQ(workshop->CalculateNumberOfAlerts(), 1);
    // One line for Research_B and one for Upgrade_B, although each calculator has counted twice by
    // now.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Warning), 2u) << "each unknown currency is told once";
    EXPECT_TRUE(log.Contains("Research_B")) << "the line names the research";

    // An upgrade whose generator is no longer initialised is passed over; a research is not asked that.
    generators->Find("Upgrade_A")->Dispose();
    // Upgrade_A was the only upgrade counted, so passing it over leaves 0.
    EXPECT_EQ(workshop->CalculateNumberOfAlerts(), 0);
    generators->Find("Research_A")->Dispose();
    EXPECT_EQ(laboratory->CalculateNumberOfAlerts(), 0) << "nor has it requirements to meet any more";
}

// The laboratory keeps what it read of each research between counts: every way a level changes, and the
// balance, must still show at the next count.
TEST_F(AlertRules, TheLaboratoryCountFollowsEveryLevelChangeAndTheBalanceBetweenCounts)
{
    generatorRecords->Add("Research_A", "Research", 10).maxLevel = 10;
    auto& b = generatorRecords->Add("Research_B", "Research", 10);
    b.requiredGeneratorsIds = {"Research_A"};
    b.requiredGeneratorsLevels = {2};
    // A cap of 1 lets a single purchase take this research out of the count.
    generatorRecords->Add("Research_C", "Research", 10).maxLevel = 1;
    Build();
    container->Resolve<game::IResearchesSystem>()->Initialize();
    auto* laboratory = Calculator<ui::LaboratoryAlertsCalculator>("LabCalculator");
    auto a = generators->Find("Research_A");
    auto c = generators->Find("Research_C");
    // Large enough to pay for every purchase in the steps, so the balance need not be restored
    // after each one.
    wallet->wallets["Money"] = 1e6;
    // A level changes here in three ways: bought, given free and loaded. At the end A is back at
    // level 0, B is closed again and C stays at its cap, so only A is left and the count is 1.
    const std::vector<Step> steps = {
        {"A and C open, B waits for A at level 2", [] {}, 2},
        {"A bought to level 1", [&] { a->LevelUp(); }, 2},
        {"A given level 2: B opens", [&] { a->LevelUpFree(); }, 3},
        {"C bought to its cap", [&] { c->LevelUp(); }, 2},
        {"the balance below every price", [&] { wallet->wallets["Money"] = 5; }, 0},
        {"the balance back", [&] { wallet->wallets["Money"] = 1e6; }, 2},
        {"A loaded back at level 0: B waits again",
         [&] {
             // Goes through the generator's own saved form and alters only the level, so the load
             // restores everything else as it was.
             auto data = a->GeneratePersistentData();
             data->level = 0;
             a->LoadPersistentData(*data);
         },
         1},
    };
    CountAfterEach(*laboratory, steps);
}

// A count asks the balance only where it falls among the kept prices: every price at or below it counts,
// whatever order the upgrades were read in, and a price that is no number never does.
TEST_F(AlertRules, TheWorkshopCountsEveryKeptPriceAtOrBelowTheBalance)
{
    // The prices are out of order on purpose, with the NaN between two valid ones. A NaN compares
    // false with every number, so letting it into a sorted list could spoil the order that a
    // search relies on.
    const std::vector<std::pair<const char*, double>> prices = {
        {"Upgrade_40", 40}, {"Upgrade_10", 10}, {"Upgrade_30", 30}, {"Upgrade_NaN", std::nan("")}, {"Upgrade_20", 20}};
    for (const auto& [id, price] : prices) generatorRecords->Add(id, "Upgrade", price).maxLevel = 10;
    Build();
    container->Resolve<game::IUpgradesSystem>()->Initialize();
    auto* workshop = Calculator<ui::WorkshopAlertsCalculator>("WorkshopCalculator");
    // 25 lies between two prices and counts 10 and 20; 30 equals a price and includes it, giving
    // 3. Even 1e9 gives 4 and not 5, because of the NaN. The final 0 checks that the count also
    // falls after a high balance.
    const std::vector<std::pair<double, int>> balances = {{5, 0}, {10, 1}, {25, 2}, {30, 3}, {40, 4}, {1e9, 4}, {0, 0}};
    for (const auto& [balance, expected] : balances) {
        wallet->wallets["Money"] = balance;
        EXPECT_EQ(workshop->CalculateNumberOfAlerts(), expected) << "a balance of " << balance;
    }
}

// The prestige as the test sets it.
class Prestige final : public game::IPrestigeService {
public:
    bool can = true;
    double cost = 100;
    std::int32_t level = 2;
    // Holds the level of the latest price request, so the test can see which level was priced.
    std::int32_t askedLevel = 0;
    std::int32_t Level() const override { return level; }
    float CurrenciesMultiplier() const override { return 1.0f; }
    bool CanPrestige() const override { return can; }
    void Initialize() override {}
    void Dispose() override {}
    double GetLevelUpCost(std::int32_t l) const override
    {
        // The interface makes this method const, yet the call has to be recorded. The write is
        // well defined because the test creates the object as non-const.
        const_cast<Prestige*>(this)->askedLevel = l;
        return cost;
    }
    double GetProgressMinimunValueRequired(std::int32_t) const override { return 0; }
    double GetProgressValue() const override { return 0; }
    double GetRewardAtMiniumValue(std::int32_t) const override { return 0; }
    double GetRewardAtValue(double, std::int32_t) const override { return 0; }
    float GetCurrenciesMultiplier(double) const override { return 1.0f; }
    bool LevelUp() override { return false; }
    game::PrestigePersistentModel GeneratePersistenData() const override { return {}; }
    void LoadPersistentData(const game::PrestigePersistentModel&) override {}
};

TEST_F(AlertRules, APrestigeCountsOnceWhenPossibleAndPaidAndNeverAtANegativePrice)
{
    auto prestige = std::make_shared<Prestige>();
    auto* calculator = GameObject::Create("PrestigeCalculator")->AddComponent<ui::PrestigeAlertsCalculator>();
    // Both services are assigned by hand, so this calculator needs no injection and the test no
    // Build.
    calculator->_prestigeService = prestige;
    calculator->_currenciesService = currencies;
    struct Case {
        bool can;
        double cost;
        double money;
        int expected;
    };
    // A price equal to the balance is paid, one above it is not, and a low price does not help
    // when prestige is impossible. The negative prices are below the balance, so a plain
    // comparison would accept them; -0.5 shows that the refusal is not tied to the value -1.
    const std::vector<Case> cases = {{true, 100, 100, 1}, {true, 101, 100, 0}, {false, 10, 100, 0},
                                     {true, -1, 100, 0},  {true, -0.5, 0, 0}};
    for (const Case& c : cases) {
        prestige->can = c.can;
        prestige->cost = c.cost;
        wallet->wallets["Money"] = c.money;
        EXPECT_EQ(calculator->CalculateNumberOfAlerts(), c.expected) << c.cost;
    }
    // The fake stands at level 2, so the price has to be asked for level 3.
    EXPECT_EQ(prestige->askedLevel, 3) << "the price of the next level";
}

using alerts_test::QuestData;
using alerts_test::QuestGroups;

TEST_F(AlertRules, QuestsCountTheCompletedQuestsOfTheFirstHeldGroupWithQuests)
{
    auto data = std::make_shared<QuestData>();
    auto system = std::make_shared<QuestGroups>();
    system->Group("EMPTY");
    // Two of these three quests are completed, so the group's share differs both from its size and
    // from the single quest in LATER.
    for (bool done : {true, false, true}) system->AddQuest("WEEK", done);
    system->AddQuest("LATER", true);
    auto* calculator = GameObject::Create("QuestsCalculator")->AddComponent<ui::QuestsAlertsCalculator>();
    calculator->_questDataService = data;
    calculator->_questsSystem = system;
    struct Case {
        std::vector<std::string> order;
        int expected;
    };
    // GONE is unknown to the system and EMPTY has no quests, so both are passed over and WEEK
    // gives 2; LATER is not added, which would make 3. With LATER in front the answer is 1, so the
    // order of the held groups decides, not the order in which the system received them.
    const std::vector<Case> cases = {{{}, 0},
                                     {{"GONE", "EMPTY", "WEEK", "LATER"}, 2},
                                     {{"LATER", "WEEK"}, 1},
                                     {{"EMPTY"}, 0}};
    for (const Case& c : cases) {
        data->groups = c.order;
        EXPECT_EQ(calculator->CalculateNumberOfAlerts(), c.expected) << c.order.size();
    }
}

} // namespace
