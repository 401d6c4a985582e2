// The laboratory's researches and the workshop's upgrades over the real generators module.

#include "gen_Fakes.h"

#include "game/generators/GeneratorsModuleInstaller.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace game::generators;

// The container, the fake records and the wallet exist before SetUp runs, so a test can still
// adjust them before it calls Build. The three system pointers stay null until Build has resolved
// them.
class ResearchesAndUpgrades : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<gen_test::FakeStaticModels> records = std::make_shared<gen_test::FakeStaticModels>();
    std::shared_ptr<gen_test::FakeCurrency> wallet = std::make_shared<gen_test::FakeCurrency>();
    std::shared_ptr<IGeneratorsSystem> generators;
    std::shared_ptr<game::IResearchesSystem> researches;
    std::shared_ptr<game::IUpgradesSystem> upgrades;
    const std::vector<std::string> truckUpgrades{"UPGRADE_TRUCK_HOSE", "UPGRADE_TRUCK_TANK", "UPGRADE_TRUCK_PUMP",
                                                 "UPGRADE_TRUCK_SPEED"};

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        // Only console output is switched off; the tests still read log lines through the
        // LogCapture member.
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        // The second argument is the kind by which each system picks its records: two researches,
        // five upgrades, and one square that neither system may take.
        for (const char* id : {"RESEARCH_TRUCK", "RESEARCH_HELICOPTER"}) records->Add(id, "Research", 100.0);
        for (const std::string& id : truckUpgrades) records->Add(id, "Upgrade", 100.0);
        records->Add("UPGRADE_HELICOPTER_HOSE", "Upgrade", 100.0);
        records->Add("D01_S01", "Square", 100.0);
        // With an empty wallet, levels gained in these tests have to come from the free path.
        wallet->wallets["Money"] = 0;
    }
    void TearDown() override
    {
        // The container is released while the application still exists, so the objects that die
        // with it can still use the engine.
        container.reset();
        app.reset();
    }
    // The container is completed here and not in SetUp, and nothing is initialised, so that a test
    // can raise levels between the generators' Initialize and that of the other two systems. All
    // bindings must be in place before c.Build(), and systems are resolved only after it.
    void Build()
    {
        auto& c = *container;
        c.Install<GeneratorsModuleInstaller>();
        c.Bind<IGeneratorStaticModelService>().FromInstance(records);
        c.Bind<game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService>()
            .FromInstance(std::make_shared<gen_test::FakeBonuses>());
        c.Bind<game::idle::IIdleGeneratorCurrencyService>().FromInstance(wallet);
        c.Bind<IGeneratorEventsListener>().FromInstance(std::make_shared<gen_test::RecordingGeneratorListener>());
        c.Install<game::ResearchesModuleInstaller>();
        c.Install<game::UpgradesModuleInstaller>();
        ASSERT_TRUE(c.Build());
        generators = c.Resolve<IGeneratorsSystem>();
        researches = c.Resolve<game::IResearchesSystem>();
        upgrades = c.Resolve<game::IUpgradesSystem>();
    }
    // The result of Find is used unchecked, so pass only ids that SetUp recorded and call it after
    // the generators are initialised.
    int Level(const std::string& id) const { return generators->Find(id)->Level(); }
};

TEST_F(ResearchesAndUpgrades, ANewGameGetsTheTruckResearchAndTheFourTruckUpgradesFree)
{
    Build();
    generators->Initialize();
    // The generators are initialised first because researches and upgrades are controllers laid
    // over existing generators. SetInitialLevels comes last, when both systems have their
    // controllers.
    researches->Initialize();
    upgrades->Initialize();
    researches->SetInitialLevels();
    EXPECT_EQ(Level("RESEARCH_TRUCK"), 1);
    for (const std::string& id : truckUpgrades) EXPECT_EQ(Level(id), 1) << id;
    EXPECT_EQ(Level("RESEARCH_HELICOPTER"), 0);
    EXPECT_EQ(Level("UPGRADE_HELICOPTER_HOSE"), 0);
    EXPECT_TRUE(wallet->spends.empty()) << "no payment";
    EXPECT_EQ(researches->Researches().size(), 2u) << "squares are neither";
    EXPECT_EQ(upgrades->Upgrades().size(), 5u);
    // The research holds the very generator the generators system hands out, not a copy. That is
    // why Level can read a research's level through the generators.
    EXPECT_EQ(researches->Find("RESEARCH_TRUCK")->Generator(), generators->Find("RESEARCH_TRUCK"));
}

// Levels raised before the two systems initialise play the part of a loaded save. SetInitialLevels
// runs twice to show that it lifts only what stands at 0: the hose goes from 0 to 1 and stays
// there, while the research keeps 3 and the pump keeps 2.
TEST_F(ResearchesAndUpgrades, SavedLevelsAboveZeroAreKept)
{
    Build();
    generators->Initialize();
    for (int i = 0; i < 3; ++i) generators->Find("RESEARCH_TRUCK")->LevelUpFree();
    generators->Find("UPGRADE_TRUCK_PUMP")->LevelUpFree();
    generators->Find("UPGRADE_TRUCK_PUMP")->LevelUpFree();
    researches->Initialize();
    upgrades->Initialize();
    researches->SetInitialLevels();
    researches->SetInitialLevels();
    EXPECT_EQ(Level("RESEARCH_TRUCK"), 3);
    EXPECT_EQ(Level("UPGRADE_TRUCK_PUMP"), 2);
    EXPECT_EQ(Level("UPGRADE_TRUCK_HOSE"), 1);
    // Three outcomes in one call: the hose is already at 1 and is skipped, the helicopter hose
    // rises from 0 to 1, and the unknown id must not break the call.
    upgrades->UpgradeIfLevelZero({"UPGRADE_TRUCK_HOSE", "UPGRADE_HELICOPTER_HOSE", "NO_SUCH_UPGRADE"});
    EXPECT_EQ(Level("UPGRADE_TRUCK_HOSE"), 1) << "only from level 0";
    EXPECT_EQ(Level("UPGRADE_HELICOPTER_HOSE"), 1);
}

// One template serves as the row for both view interfaces, so each override has to match a method
// in both of them. Only Dispose leaves a trace; the other methods are empty because the test asks
// nothing of them.
template <class PORT>
struct Row final : PORT {
    int disposed = 0;
    std::string Id() const override { return "row"; }
    std::string StaticId() const override { return "row"; }
    int32_t InitialLevel() const override { return 0; }
    void Initialize() override {}
    void Dispose() override { ++disposed; }
    void ShowLevel(int32_t) override {}
    void Show() override {}
    void Hide() override {}
    void SetVisualLevels(const std::vector<int32_t>&) override {}
    void ClearVisualLevels() override {}
};

TEST_F(ResearchesAndUpgrades, UnbindingAViewDisposesIt)
{
    Build();
    generators->Initialize();
    researches->Initialize();
    upgrades->Initialize();
    // The rows live on the test's stack and the controllers are given plain pointers, so both are
    // unbound before the test ends.
    Row<game::IResearchView> researchRow;
    Row<game::IUpgradeView> upgradeRow;
    auto research = researches->Find("RESEARCH_TRUCK");
    auto upgrade = upgrades->Find("UPGRADE_TRUCK_HOSE");
    research->BindView(&researchRow);
    upgrade->BindView(&upgradeRow);
    EXPECT_EQ(research->View(), &researchRow);
    research->UnbindView();
    upgrade->UnbindView();
    // The second unbind finds no view and must do nothing, so the count below stays at 1.
    research->UnbindView();
    EXPECT_EQ(researchRow.disposed, 1);
    EXPECT_EQ(upgradeRow.disposed, 1);
    EXPECT_EQ(research->View(), nullptr);
    EXPECT_EQ(upgrade->View(), nullptr);
}

// Contains looks for literal text, so these strings have to follow the systems' messages character
// for character. Both lookups return null, but the severities differ, and the level-aware overload
// checks that.
TEST_F(ResearchesAndUpgrades, UnknownIdsAreLoggedWithTheirOwnTexts)
{
    Build();
    generators->Initialize();
    researches->Initialize();
    upgrades->Initialize();
    EXPECT_EQ(researches->Find("RESEARCH_NOPE"), nullptr);
    EXPECT_EQ(upgrades->Find("UPGRADE_NOPE"), nullptr);
    EXPECT_TRUE(log.Contains("#RESEARCHS SYSTEM# Research RESEARCH_NOPE couln'd be found"));
    EXPECT_TRUE(log.Contains("#UPGRADES SYSTEM# Upgrade UPGRADE_NOPE couln'd be found"));
    // An error for the research, an ordinary line for the upgrade.
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Research RESEARCH_NOPE"));
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Info, "Upgrade UPGRADE_NOPE"));
}

TEST_F(ResearchesAndUpgrades, PersistentDataNamesEachControllerAndLoadingAddsOnlyTheMissingOnes)
{
    Build();
    generators->Initialize();
    researches->Initialize();
    upgrades->Initialize();
    // The data is a map keyed by id, and each entry repeats its id inside, so an entry can be
    // identified without its key.
    const auto saved = researches->GeneratePersistentData();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.at("RESEARCH_HELICOPTER").id, "RESEARCH_HELICOPTER");
    auto truck = researches->Find("RESEARCH_TRUCK");

    // A copy of the real save with one id that has no record. Loading keeps the two existing
    // controllers, which the pointer comparison proves, and creates a third with a null generator.
    // Code that walks Researches() must therefore expect a research without one.
    game::IResearchesSystem::PersistentData loaded = saved;
    loaded.insert_or_assign("RESEARCH_GONE", game::ResearchPersistentModel());
    researches->LoadPersistentData(loaded);
    EXPECT_EQ(researches->Find("RESEARCH_TRUCK"), truck) << "an existing controller is kept";
    ASSERT_NE(researches->Find("RESEARCH_GONE"), nullptr);
    EXPECT_EQ(researches->Find("RESEARCH_GONE")->Generator(), nullptr) << "no generator of that id";
    EXPECT_EQ(researches->Researches().size(), 3u);

    // A partial save: only the hose is named, yet all five upgrades remain and the tank is still
    // written out afterwards. Loading never removes a controller that the data leaves out.
    game::IUpgradesSystem::PersistentData upgradesLoaded;
    upgradesLoaded.insert_or_assign("UPGRADE_TRUCK_HOSE", game::UpgradePersistentModel());
    upgrades->LoadPersistentData(upgradesLoaded);
    EXPECT_EQ(upgrades->Upgrades().size(), 5u);
    EXPECT_EQ(upgrades->GeneratePersistentData().at("UPGRADE_TRUCK_TANK").id, "UPGRADE_TRUCK_TANK");
}

} // namespace
