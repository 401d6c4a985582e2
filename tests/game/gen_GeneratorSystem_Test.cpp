/*
 * Drives the generators module through a real container: creation in balance order, buying free
 * generators, level caps set by a research, requirement messages, disposal and saved levels. World
 * is the shared fixture. A test adds its records, calls Start to build and initialize, then
 * changes levels and reads the controllers, the recorded spends and what the listener heard.
 * Records come before Start because Initialize creates the controllers from them. The message
 * tests also replace the shared localization while they run, and the last test does the same with
 * a static container switch.
 */
#include "gen_Fakes.h"

#include "game/generators/GeneratorPersistenceService.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/GeneratorSystem.h"
#include "game/generators/GeneratorUtils.h"
#include "game/generators/GeneratorsModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using namespace game::generators;
using gen_test::FakeStaticModels;
using Heard = std::vector<std::pair<std::string, int32_t>>;

// The generators module in a container over fake balance records, bonuses, currency and listener.
struct World {
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<FakeStaticModels> records = std::make_shared<FakeStaticModels>();
    std::shared_ptr<gen_test::FakeBonuses> bonuses = std::make_shared<gen_test::FakeBonuses>();
    std::shared_ptr<gen_test::FakeCurrency> currency = std::make_shared<gen_test::FakeCurrency>();
    std::shared_ptr<gen_test::RecordingGeneratorListener> listener =
        std::make_shared<gen_test::RecordingGeneratorListener>();
    // Null until Start has run, so Level and SetLevel can only be used after it.
    std::shared_ptr<IGeneratorsSystem> system;

    World()
    {
        // Far above any price used here, so a level-up paid in "Money" is never refused for lack
        // of funds.
        currency->wallets["Money"] = 1e12;
        // The installer goes in ahead of the services it depends on; the bindings only have to be
        // complete when Build runs.
        container->Install<GeneratorsModuleInstaller>();
        container->Bind<IGeneratorStaticModelService>().FromInstance(records);
        // One fake answers both bonus ports, so a test sets its reductions in a single place.
        container->Bind<game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService>()
            .FromInstance(bonuses);
        container->Bind<game::idle::IIdleGeneratorCurrencyService>().FromInstance(currency);
        container->Bind<IGeneratorEventsListener>().FromInstance(listener);
    }
    void Start(bool initialize = true)
    {
        EXPECT_TRUE(container->Build());
        system = container->Resolve<IGeneratorsSystem>();
        if (initialize) system->Initialize();
    }
    int32_t Level(const std::string& id) const
    {
        auto g = system->Find(id);
        // An unknown id gives -99, a level no test expects, so a missing generator shows as a
        // failed comparison instead of a null dereference.
        return g ? g->Level() : -99;
    }
    // Writes the model field directly, past price, maximum, requirements and listener. Tests can
    // therefore reach any level without adding to the spends or to what was heard. The id must
    // exist, since the result of Find is used unchecked.
    void SetLevel(const std::string& id, int32_t level) { system->Find(id)->GeneratorBaseModel()->level = level; }
};

// Ids and levels are parallel lists matched by index, so both must grow together.
void Require(game::generators::GeneratorStaticModel& record, const std::string& id, int32_t level)
{
    record.requiredGeneratorsIds.push_back(id);
    record.requiredGeneratorsLevels.push_back(level);
}

TEST(GeneratorSystemInit, CreatesEveryRecordInBalanceOrder)
{
    World w;
    // The ids are deliberately out of alphabetical order: storage sorted by id would give A, M, Z
    // and fail.
    w.records->Add("Z", "Square", 5.0);
    w.records->Add("A", "Square", 5.0);
    w.records->Add("M", "Research", 5.0);
    w.Start();
    std::vector<std::string> ids;
    for (const auto& g : w.system->All()) ids.push_back(g->GeneratorBaseModel()->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Z", "A", "M"}));
    std::vector<std::string> visited;
    w.system->ForEach([&](IGeneratorController& g) { visited.push_back(g.GeneratorBaseModel()->id); });
    EXPECT_EQ(visited, ids);
    for (const auto& g : w.system->All()) {
        EXPECT_TRUE(g->IsInitialized());
        EXPECT_NE(g->Requirements(), nullptr);
        // The wallet could pay the 5.0, but Initialize only buys what is free.
        EXPECT_EQ(g->Level(), 0);
    }
    EXPECT_EQ(w.system->Find("nope"), nullptr);
    auto research = w.system->FindAll([](const IGeneratorController& g) {
        return g.GeneratorBaseModel()->category == eGeneratorCategory::Research;
    });
    ASSERT_EQ(research.size(), 1u);
    EXPECT_EQ(research[0]->GeneratorBaseModel()->id, "M");
}

struct ChainCase {
    const char* name;
    bool dependentFirst;
};

class GeneratorFreeChain : public ::testing::TestWithParam<ChainCase> {};

// A free generator that needs another free one unlocks in the same pass when it comes later in the map, in
// the next pass when it comes earlier; the listener hears them in that order.
TEST_P(GeneratorFreeChain, UnlocksByMapOrder)
{
    World w;
    // Adding B before or after A is the single difference between the two cases.
    auto addDependent = [&] { Require(w.records->Add("B", "Upgrade", 0.0), "A", 1); };
    if (GetParam().dependentFirst) addDependent();
    w.records->Add("A", "Research", 0.0);
    if (!GetParam().dependentFirst) addDependent();
    Require(w.records->Add("C", "Upgrade", 0.0), "A", 2); // requirement not met
    w.records->Add("D", "Square", 5.0);                   // not free
    auto& overridden = w.records->Add("E", "Truck", 50.0);
    // The record's own cost is 50, but the override prices level 1 at 0.0, and that makes E free.
    overridden.overrideCostLevels = {1};
    overridden.overrideCostValues = {0.0};
    w.bonuses->reductions["E"] = 0.5f;
    w.Start();

    EXPECT_EQ(w.Level("A"), 1);
    EXPECT_EQ(w.Level("B"), 1);
    EXPECT_EQ(w.Level("C"), 0);
    EXPECT_EQ(w.Level("D"), 0);
    EXPECT_EQ(w.Level("E"), 1);
    // With B first, the first pass finds A still at level 0 and skips B, then buys A and E; the
    // second pass buys B. With B after A, one pass buys A, B and E in map order.
    const Heard expected = GetParam().dependentFirst ? Heard{{"A", 1}, {"E", 1}, {"B", 1}}
                                                     : Heard{{"A", 1}, {"B", 1}, {"E", 1}};
    EXPECT_EQ(w.listener->heard, expected);
    // Free level-ups are paid level-ups of price 0.
    for (const auto& spend : w.currency->spends) EXPECT_EQ(spend.amount, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Orders, GeneratorFreeChain,
                         ::testing::Values(ChainCase{"DependentFirst", true}, ChainCase{"DependentLast", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratorFreeChainRefused, AFreeLevelTheCurrencyRefusesStaysLocked)
{
    World w;
    auto& free = w.records->Add("A", "Research", 0.0);
    // World funds only "Money". The price is 0, yet the currency still has to accept it, so A
    // stays at level 0 and nothing is announced.
    free.currencyId = "Nothing";
    w.Start();
    EXPECT_EQ(w.Level("A"), 0);
    EXPECT_TRUE(w.listener->heard.empty());
}

// A truck capped by a "MaxLevel" research with bonus 5 + 2.5 x (L - 1) and maxLevel 10.
struct CapWorld : World {
    CapWorld()
    {
        auto& research = records->Add("RESEARCH_TRUCK", "Research", 5.0);
        research.bonusType = "MaxLevel";
        research.baseBonus = 5.f;
        research.bonusPerLevel = 2.5f;
        auto& truck = records->Add("D01_TRUCK_01", "Truck", 5.0);
        truck.maxLevel = 10;
        // This requirement is what ties the truck to the research; the cap comes from a required
        // research whose bonusType is "MaxLevel".
        Require(truck, "RESEARCH_TRUCK", 1);
        Start();
    }
};

struct CapCase {
    int32_t researchLevel;
    int32_t truckLevel;
    bool atMax;
};

class GeneratorResearchCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(GeneratorResearchCap, IsTruncatedAndNeverAboveMaxLevel)
{
    CapWorld w;
    // Both levels are written directly, so the case depends on the cap alone and not on what could
    // be bought.
    w.SetLevel("RESEARCH_TRUCK", GetParam().researchLevel);
    w.SetLevel("D01_TRUCK_01", GetParam().truckLevel);
    EXPECT_EQ(w.system->Find("D01_TRUCK_01")->IsAtMaxLevel(), GetParam().atMax);
}

// At research level 2 the bonus is 5 + 2.5 x 1 = 7.5, cut to 7, so truck level 6 is below the cap
// and 7 is at it. At level 10 it is 5 + 2.5 x 9 = 27.5, and the truck's own maxLevel of 10 wins.
// Research level 0 gives no bonus at all, so a truck at level 0 already counts as being at its
// maximum.
INSTANTIATE_TEST_SUITE_P(Levels, GeneratorResearchCap,
                         ::testing::Values(CapCase{0, 0, true},    // cap 0
                                           CapCase{1, 4, false}, CapCase{1, 5, true},     // cap 5
                                           CapCase{2, 6, false}, CapCase{2, 7, true},     // 7.5 -> 7
                                           CapCase{10, 9, false}, CapCase{10, 10, true})); // 27.5 -> maxLevel 10

TEST(GeneratorResearchCapScope, OnlyIsAtMaxLevelSeesTheCap)
{
    CapWorld w;
    w.SetLevel("RESEARCH_TRUCK", 1);
    w.SetLevel("D01_TRUCK_01", 5);
    auto truck = w.system->Find("D01_TRUCK_01");
    EXPECT_TRUE(truck->IsAtMaxLevel());
    // CanLevelUp and LevelUp go by maxLevel 10, not by the research cap of 5, so the truck moves
    // on to 6. Code that has to respect the cap must ask IsAtMaxLevel itself.
    EXPECT_TRUE(truck->CanLevelUp(1));
    EXPECT_TRUE(truck->LevelUp());
    EXPECT_EQ(truck->Level(), 6);
    // A research that is not a level cap leaves the vehicle on maxLevel.
    w.records->FindGeneratorStaticModel("RESEARCH_TRUCK")->bonusType = "Speed";
    // The bonusType is read from the record at the time of the call, so the edit above counts at
    // once and level 6 is measured against maxLevel 10.
    EXPECT_FALSE(truck->IsAtMaxLevel());
    // And the research itself is never capped.
    w.SetLevel("RESEARCH_TRUCK", 100);
    // A research is measured against its own maxLevel only.
    EXPECT_TRUE(w.system->Find("RESEARCH_TRUCK")->IsAtMaxLevel());
}

TEST(GeneratorLevelUpFree, PassesTheMaximumAndNotifies)
{
    World w;
    w.records->Add("A", "Square", 5.0).maxLevel = 3;
    w.Start();
    auto a = w.system->Find("A");
    w.SetLevel("A", 3);
    EXPECT_FALSE(a->CanLevelUp(1));
    // Skips the price as well as the maximum: level 3 becomes 4 right after CanLevelUp refused it.
    // The listener hears the new level, and no spend is recorded, unlike the free purchases of
    // Initialize, which are recorded with amount 0.
    a->LevelUpFree();
    EXPECT_EQ(a->Level(), 4);
    EXPECT_EQ(w.listener->heard, (Heard{{"A", 4}}));
    EXPECT_TRUE(w.currency->spends.empty());
}

// Texts of a small "GENERATORS" sheet in a folder of the test's own.
class GeneratorMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("gen_texts_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the folder is handed to Localization.
        std::ofstream(_folder / "GENERATORS.json") << R"({"EN": {
            "GE_TRUCK_NAME": "Fire Truck", "GE_LAB_NAME": "Hose Lab", "GE_SQ_NAME": "Plaza",
            "GE_VEHICLE_REQUIRED": "Needs {0}", "GE_VEHICLE_REQUIRED_LEVEL": "Needs {0} at level {1}",
            "GE_RESEARCH_REQUIRED": "Research {0}", "GE_RESEARCH_REQUIRED_LEVEL": "Research {0} to {1}",
            "GE_GENERIC_REQUIRED": "Unlock {0}", "GE_GENERIC_REQUIRED_LEVEL": "Unlock {0} to {1}"}})";
        _texts = std::make_unique<platform::localization::Localization>(_folder.string());
        // The shared localization is a raw pointer that outlives the test, so the old one is kept
        // for TearDown to put back.
        _previous = platform::localization::Localization::Shared();
        platform::localization::Localization::SetShared(_texts.get());
    }
    void TearDown() override
    {
        // Restored first, while _texts still exists; otherwise the shared pointer would dangle
        // once the fixture is destroyed.
        platform::localization::Localization::SetShared(_previous);
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path _folder;
    std::unique_ptr<platform::localization::Localization> _texts;
    platform::localization::Localization* _previous = nullptr;
};

TEST_F(GeneratorMessages, KeyFollowsCategoryAndLevel)
{
    World w;
    // The key is the middle part of the name entry: "TRUCK" leads to "GE_TRUCK_NAME" and so to
    // "Fire Truck".
    w.records->Add("TRUCK", "Truck", 5.0).localizationKey = "TRUCK";
    w.records->Add("RESEARCH_LAB", "Research", 5.0).localizationKey = "LAB";
    w.records->Add("SQ", "Square", 5.0).localizationKey = "SQ";
    auto& target = w.records->Add("TARGET", "Upgrade", 5.0);
    // Each generator is required twice, at level 1 and at a higher level. The category picks the
    // VEHICLE, RESEARCH or GENERIC text, and a level above 1 picks the "_LEVEL" form, which also
    // fills {1}.
    Require(target, "TRUCK", 1);
    Require(target, "TRUCK", 3);
    Require(target, "RESEARCH_LAB", 1);
    Require(target, "RESEARCH_LAB", 2);
    Require(target, "SQ", 1);
    Require(target, "SQ", 4);
    w.Start();
    auto requirements = w.system->Find("TARGET")->Requirements();
    ASSERT_EQ(requirements->RequirementsCount, 6);
    const std::vector<std::string> expected{"Needs Fire Truck",    "Needs Fire Truck at level 3", "Research Hose Lab",
                                            "Research Hose Lab to 2", "Unlock Plaza",             "Unlock Plaza to 4"};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(requirements->GetRequirementNotMetMessage(i), expected[i]) << i;
    EXPECT_EQ(requirements->GetFirstRequirementNotMetMessage(), "Needs Fire Truck");
    // Truck level 3 meets the first two requirements together, so the first unmet one is now index
    // 2, the lab at level 1.
    w.SetLevel("TRUCK", 3);
    EXPECT_EQ(requirements->GetFirstRequirementNotMetMessage(), "Research Hose Lab");
    EXPECT_TRUE(requirements->Requires("SQ"));
    EXPECT_FALSE(requirements->Requires("TARGET"));
    EXPECT_EQ(requirements->GetResearchRequirement(), w.system->Find("RESEARCH_LAB"));
    // The lab is a required research, but it was not given the bonusType "MaxLevel", so it caps
    // nothing.
    EXPECT_EQ(requirements->GetLevelCappingResearch(), nullptr);
}

TEST_F(GeneratorMessages, UnknownGeneratorIsUnmetAndLogged)
{
    World w;
    Require(w.records->Add("X", "Square", 5.0), "GHOST", 1);
    w.Start();
    auto requirements = w.system->Find("X")->Requirements();
    // Capturing starts after Start, so the log holds only what the queries below write.
    platform::engine::LogCapture log;
    EXPECT_FALSE(requirements->IsRequirementMet(0));
    EXPECT_FALSE(requirements->AreAllRequirementsMet());
    EXPECT_EQ(requirements->GetRequiredController(0), nullptr);
    // A missing generator blocks the requirement instead of being ignored, and the caller gets the
    // same sentence that is logged, not a text from the sheet.
    EXPECT_EQ(requirements->GetRequirementNotMetMessage(0), "No generator GHOST found for requisite for generator X");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error,
                             "No generator GHOST found for requisite for generator X"));
}

TEST(GeneratorRequirements, CountIsTheShorterListAndAllMetWhenNone)
{
    World w;
    w.records->Add("A", "Square", 5.0);
    auto& b = w.records->Add("B", "Square", 5.0);
    b.requiredGeneratorsIds = {"A", "A"};
    // Two ids but one level: only the first pair counts, and the second "A" is dropped for want of
    // a level.
    b.requiredGeneratorsLevels = {1};
    w.Start();
    EXPECT_EQ(w.system->Find("B")->Requirements()->RequirementsCount, 1);
    EXPECT_TRUE(w.system->Find("A")->Requirements()->AreAllRequirementsMet());
    EXPECT_FALSE(w.system->Find("B")->Requirements()->AreAllRequirementsMet());
    w.SetLevel("A", 1);
    EXPECT_TRUE(w.system->Find("B")->Requirements()->AreAllRequirementsMet());
}

TEST(GeneratorLifecycle, RequirementsExistOnlyWhileInitialised)
{
    World w;
    w.records->Add("A", "Square", 5.0);
    w.Start();
    auto a = w.system->Find("A");
    auto requirements = a->Requirements();
    // A second Initialize keeps the same requirements object, so references taken earlier stay
    // current.
    a->Initialize();
    EXPECT_EQ(a->Requirements(), requirements);
    a->Dispose();
    EXPECT_FALSE(a->IsInitialized());
    EXPECT_EQ(a->Requirements(), nullptr);
    // The object obtained before Dispose is emptied, so whoever still holds it sees no
    // requirements.
    EXPECT_EQ(requirements->RequirementsCount, 0);
    // Disposing twice is allowed, and the controller can still be initialized again afterwards.
    a->Dispose();
    a->Initialize();
    EXPECT_NE(a->Requirements(), nullptr);
}

TEST(GeneratorLifecycle, RemoveDisposesAndDisposeThenInitializeStartsClean)
{
    World w;
    w.records->Add("A", "Research", 0.0);
    w.records->Add("B", "Square", 5.0);
    w.Start();
    auto b = w.system->Find("B");
    w.SetLevel("B", 7);
    EXPECT_TRUE(w.system->Remove("B"));
    // The local b keeps hold of the controller after the system has dropped it, so its state can
    // still be checked.
    EXPECT_FALSE(b->IsInitialized());
    EXPECT_FALSE(w.system->Remove("B"));
    EXPECT_EQ(w.system->Find("B"), nullptr);

    w.system->Dispose();
    EXPECT_TRUE(w.system->All().empty());
    // Controllers are made anew from the records: B returns although it was removed, at level 0
    // instead of 7, and A is bought again because it is free.
    w.system->Initialize();
    EXPECT_EQ(w.Level("A"), 1);
    EXPECT_EQ(w.Level("B"), 0);
    EXPECT_EQ(w.system->Create("MISSING"), nullptr);
}

TEST(GeneratorPersistence, LoadClampsIgnoresUnknownAndNotifiesEverySavedGenerator)
{
    World w;
    w.records->Add("A", "Square", 5.0).maxLevel = 10;
    w.records->Add("B", "Square", 5.0);
    w.records->Add("C", "Square", 5.0);
    w.records->Add("D", "Square", 5.0);
    w.Start();
    // C is missing from the saved map below, so it must keep level 4 and not be announced.
    w.SetLevel("C", 4);
    auto persistence = w.container->Resolve<GeneratorPersistenceService>();

    GeneratorPersistenceService::PersistentMap saved;
    auto entry = [](const std::string& id, int32_t level) {
        GeneratorPersistentData data;
        data.id = id;
        data.staticId = id;
        data.level = level;
        return data;
    };
    // The entries go in back to front, with one id that has no record; the listener still hears A,
    // B, D.
    saved.insert_or_assign("GHOST", entry("GHOST", 5));
    saved.insert_or_assign("D", entry("D", -2));
    saved.insert_or_assign("B", entry("B", 0));
    saved.insert_or_assign("A", entry("A", 150));
    platform::engine::LogCapture log;
    persistence->LoadPersistentData(saved);

    // The saved 150 is cut to maxLevel 10, and the -2 of D is raised to 0 with a log entry.
    EXPECT_EQ(w.Level("A"), 10);
    EXPECT_EQ(w.Level("B"), 0);
    EXPECT_EQ(w.Level("C"), 4);
    EXPECT_EQ(w.Level("D"), 0);
    // B is announced although its level stays 0: the notice follows from being in the save, not
    // from a change.
    EXPECT_EQ(w.listener->heard, (Heard{{"A", 10}, {"B", 0}, {"D", 0}}));
    EXPECT_TRUE(log.Contains("GHOST"));
    EXPECT_TRUE(log.Contains("Saved level -2 of generator D"));

    GeneratorPersistenceService::PersistentMap written = persistence->GeneratePersistentData();
    std::vector<std::string> ids;
    for (const auto& [id, data] : written) ids.push_back(id + "=" + std::to_string(data.level) + "/" + data.staticId);
    // Saving covers every live generator, so C appears although it was never loaded, and GHOST is
    // gone.
    EXPECT_EQ(ids, (std::vector<std::string>{"A=10/A", "B=0/B", "C=4/C", "D=0/D"}));
}

TEST(GeneratorUtilsSum, AccumulatesInDoublePrecision)
{
    World w;
    w.records->Add("A", "Square", 5.0);
    w.records->Add("B", "Square", 5.0);
    w.Start();
    w.SetLevel("A", 2);
    w.SetLevel("B", 3);
    // Each term is rounded to float first, giving 0.2f and 0.3f. Sum then adds them as doubles and
    // rounds to float once at the end.
    auto level = [](const IGeneratorController& g) { return static_cast<float>(g.Level()) * 0.1f; };
    EXPECT_EQ(GeneratorUtils::Sum({}, level), 0.f);
    EXPECT_EQ(GeneratorUtils::Sum(w.system->All(), level),
              static_cast<float>(static_cast<double>(0.2f) + static_cast<double>(0.3f)));
}

TEST(GeneratorViews, BindShowsTiersAndLevels)
{
    World w;
    auto& a = w.records->Add("A", "Square", 5.0);
    a.bonusLevels = {1, 5};
    w.Start();
    auto generator = w.system->Find("A");
    gen_test::RecordingView view;
    generator->BindGeneratorView(&view);
    EXPECT_EQ(generator->GeneratorBaseView(), &view);
    ASSERT_TRUE(generator->LevelUp());
    // The view is a local declared after w, so it is destroyed before the generator; unbinding
    // first leaves no pointer to a dead view.
    generator->UnbindGeneratorView();
    EXPECT_EQ(generator->GeneratorBaseView(), nullptr);
    // Binding at level 0 sends only the tier levels; the level itself is shown once LevelUp has
    // raised it to 1.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetVisualLevels 1 5", "ShowLevel 1", "ClearVisualLevels"}));
}

TEST(GeneratorModule, ContainerValidatesCleanAndEveryResolveIsDeclared)
{
    // The switch is static and so reaches beyond this test's container. Its old value is kept and
    // put back at the end.
    const bool checked = platform::di::Container::CheckUndeclaredResolves();
    platform::di::Container::SetCheckUndeclaredResolves(true);
    {
        platform::engine::LogCapture log;
        // Created after the switch is set, so building, initializing and saving all run under the
        // check. The inner block ends the world before the switch is restored.
        World w;
        // B comes before the research it needs, so it takes a second pass to unlock, which
        // exercises the requirement lookups too.
        Require(w.records->Add("B", "Truck", 0.0), "RESEARCH_A", 1);
        w.records->Add("RESEARCH_A", "Research", 0.0).bonusType = "MaxLevel";
        EXPECT_TRUE(w.container->Validate().empty());
        w.Start();
        EXPECT_EQ(w.Level("B"), 1);
        w.container->Resolve<GeneratorPersistenceService>()->GeneratePersistentData();
        // The extra text is only evaluated when the check fails, and it tests for an empty log
        // because front() on an empty list is undefined.
        EXPECT_FALSE(log.Contains("Undeclared resolve")) << (log.Texts().empty() ? "" : log.Texts().front());
    }
    platform::di::Container::SetCheckUndeclaredResolves(checked);
}

} // namespace
