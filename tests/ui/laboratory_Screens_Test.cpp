/*
 * Builds the laboratory and workshop screens in code over a real dependency container and checks
 * which cards they list, in what order, and what a purchase triggers. Tests fill the generator
 * records first and then build the screens, because the research system and both menus are
 * initialised from there. Cards are read back as short strings that carry names, ids and order, so
 * one comparison covers a whole screen. A recording listener stands in for the tutorials and can
 * look at the screen at the moment it is told of a level.
 */
#include "tests/ui/generators_Support.h"

#include "game/generators/IGeneratorsSystem.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/laboratory/LaboratoryMenu.h"
#include "ui/laboratory/LaboratoryMenuController.h"
#include "ui/laboratory/WorkshopMenu.h"
#include "ui/laboratory/WorkshopMenuController.h"

#include <gtest/gtest.h>

namespace {

using namespace cards_test;

// What the tutorials would hear, with what the screen showed at that moment.
class RecordingRelay final : public meta::IGameplayEventsListener {
public:
    std::vector<std::string> heard;
    // Optional. When set, it is called at the moment of the event, so its text shows the screen as
    // it was then and not as it is when the test looks.
    std::function<std::string()> screenState;
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int, int) override {}
    void OnWaterTransferFinished(int, int) override {}
    void OnMenuOpen(ui::Menu&) override {}
    void OnMenuClosed(ui::Menu&) override {}
    // Writes "level:" and the generator's id, then a space and the screen state if there is one,
    // such as "level:UPGRADE_TRUCK_A" without it.
    void OnGeneratorLevelUp(game::generators::IGeneratorController& g) override
    {
        heard.push_back("level:" + g.GeneratorBaseModel()->id + (screenState ? " " + screenState() : ""));
    }
};

class ResearchScreens : public eco_test::Economy {
protected:
    std::shared_ptr<RecordingRelay> relay = std::make_shared<RecordingRelay>();
    std::shared_ptr<ui::LaboratoryMenuController> labController;
    std::shared_ptr<ui::WorkshopMenuController> workshopController;
    ui::LaboratoryMenu* lab = nullptr;
    ui::WorkshopMenu* workshop = nullptr;

    void InstallMore(platform::di::Container& c) override
    {
        c.Install<game::ResearchesModuleInstaller>();
        c.Install<game::UpgradesModuleInstaller>();
        // The container hands out the very object the test holds, so what the game reports can be
        // read from relay->heard.
        c.Bind<meta::IGameplayEventsListener>().FromInstance(relay);
        c.Bind<ui::LaboratoryMenuController>().AsSingle();
        c.Bind<ui::WorkshopMenuController>().AsSingle();
    }

    // Three researches (the systems one first in the records) and upgrades that name them first, second,
    // or not at all.
    void Records()
    {
        generatorRecords->Add("RESEARCH_CONDENSER", "Research", 10);
        generatorRecords->Add("RESEARCH_TRUCK", "Research", 10);
        generatorRecords->Add("RESEARCH_HELICOPTER", "Research", 10);
        generatorRecords->Add("D01_TRUCK_01", "Truck", 15).districtNumber = 1;
        for (const char* id : {"UPGRADE_TRUCK_A", "UPGRADE_TRUCK_B"}) {
            auto& r = generatorRecords->Add(id, "Upgrade", 10);
            // The two lists run in parallel: the level at an index belongs to the id at the same
            // index, so they must have equal lengths.
            r.requiredGeneratorsIds = {"RESEARCH_TRUCK"};
            r.requiredGeneratorsLevels = {1};
        }
        auto& second = generatorRecords->Add("UPGRADE_SECOND", "Upgrade", 10);
        // The truck research stands second here, so a search that looked at the first requirement
        // alone would miss this upgrade.
        second.requiredGeneratorsIds = {"D01_TRUCK_01", "RESEARCH_TRUCK"};
        second.requiredGeneratorsLevels = {1, 1};
        auto& heli = generatorRecords->Add("UPGRADE_HELI", "Upgrade", 10);
        heli.requiredGeneratorsIds = {"RESEARCH_HELICOPTER"};
        heli.requiredGeneratorsLevels = {1};
        // It has no requirements, so it belongs to no research and must not turn up in any
        // workshop tab.
        generatorRecords->Add("UPGRADE_FREE", "Upgrade", 10);
    }

    // Makes a root object for a menu and leaves it inactive, so the caller can add the menu and
    // fill its fields before anything is shown.
    GameObject* Screen(const std::string& name)
    {
        auto* root = Child(nullptr, name);
        root->AddComponent<platform::ui::Canvas>();
        root->AddComponent<platform::ui::CanvasGroup>();
        root->SetActive(false);
        return root;
    }

    // Both screens follow the same order: fields and templates, injection, controller, menu handed
    // to the controller, and the controller's Initialize() last. The menu has to be in place by
    // then because the controller works on it.
    void BuildScreens()
    {
        Build();
        // The researches are set up before either screen, since the cards are bound to their
        // controllers.
        container->Resolve<game::IResearchesSystem>()->Initialize();

        auto* labRoot = Screen("LaboratoryMenu");
        lab = labRoot->AddComponent<ui::LaboratoryMenu>();
        // RESEARCH_NONE has no record, and it sits between two known ids to show that the list
        // goes on after it.
        lab->_vehiclesIds = {"RESEARCH_TRUCK", "RESEARCH_NONE", "RESEARCH_HELICOPTER"};
        lab->_systemsIds = {"RESEARCH_CONDENSER"};
        lab->_vehiclesContainer = H(Child(labRoot, "Vehicles")->transform());
        lab->_systemsContainer = H(Child(labRoot, "Systems")->transform());
        auto* pool = Child(labRoot, "Pool");
        pool->SetActive(false);
        lab->_generalContainer = H(pool->transform());
        auto* templates = Child(labRoot, "Templates");
        // The template card lives under the screen's own root, and the inactive parent keeps it
        // out of sight.
        templates->SetActive(false);
        lab->_widgetTemplate = H(MakeCard(templates, "Card"));
        container->InjectGameObject(*labRoot);
        labController = container->Resolve<ui::LaboratoryMenuController>();
        labController->menu = H(lab);
        labController->Initialize();

        auto* shopRoot = Screen("WorkshopMenu");
        workshop = shopRoot->AddComponent<ui::WorkshopMenu>();
        // This order differs from both the records and the laboratory, so the tab order can be
        // traced to this list.
        workshop->_investigationIds = {"RESEARCH_HELICOPTER", "RESEARCH_NONE", "RESEARCH_TRUCK", "RESEARCH_CONDENSER"};
        workshop->_container = H(Child(shopRoot, "Content")->transform());
        auto* tabTemplates = Child(shopRoot, "Templates");
        tabTemplates->SetActive(false);
        auto* tabObject = Child(tabTemplates, "Tab");
        auto* tab = tabObject->AddComponent<ui::GeneratorsTabWidget>();
        tab->_tabTitle = H(Label(tabObject, "TabTitle"));
        tab->_container = H(Child(tabObject, "Cards")->transform());
        // The tab template carries a card template of its own, so a copied tab can make its cards
        // without help from the workshop.
        auto* cardTemplate = Child(tabObject, "CardTemplate");
        cardTemplate->SetActive(false);
        tab->_widgetTemplate = H(MakeCard(cardTemplate, "Card"));
        workshop->_widgetTemplate = H(tab);
        container->InjectGameObject(*shopRoot);
        workshopController = container->Resolve<ui::WorkshopMenuController>();
        workshopController->menu = H(workshop);
        workshopController->Initialize();
    }

    // "parent/name:generator" per card, in spawn order.
    std::vector<std::string> LabCards() const
    {
        std::vector<std::string> out;
        for (auto* card : lab->Widgets())
            out.push_back(card->transform()->parent()->gameObject()->name() + "/" + card->gameObject()->name() + ":" +
                          card->GeneratorController()->GeneratorBaseModel()->id);
        return out;
    }
    int NoneLines() const
    {
        int count = 0;
        // Counts log lines, not occurrences: a line that names the id twice still adds 1.
        for (const auto& line : log.Texts(platform::engine::LogLevel::Error))
            count += line.find("RESEARCH_NONE") != std::string::npos ? 1 : 0;
        return count;
    }
    // One line per tab: its name, a colon, then a space and an id for each card. A tab without
    // cards ends at the colon.
    std::vector<std::string> WorkshopTabs() const
    {
        std::vector<std::string> out;
        for (auto* tab : workshop->Widgets()) {
            std::string line = tab->gameObject()->name() + ":";
            for (auto* card : tab->Widgets()) line += " " + card->GeneratorController()->GeneratorBaseModel()->id;
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(ResearchScreens, TheLaboratoryListsVehiclesThenSystemsAndSkipsAnUnknownIdWithAnError)
{
    Records();
    BuildScreens();
    lab->Show();
    Step(0.5f);
    const std::vector<std::string> expected{"Vehicles/RESEARCH_TRUCK:RESEARCH_TRUCK",
                                            "Vehicles/RESEARCH_HELICOPTER:RESEARCH_HELICOPTER",
                                            "Systems/RESEARCH_CONDENSER:RESEARCH_CONDENSER"};
    // The condenser comes first in the records yet last here, because the menu lists its vehicle
    // ids before its system ids.
    EXPECT_EQ(LabCards(), expected);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "#UI# Laboratory research RESEARCH_NONE not found"));
    EXPECT_EQ(NoneLines(), 1) << "said once, by this screen";
    for (auto* card : lab->Widgets()) EXPECT_TRUE(card->gameObject()->activeSelf()) << "no visibility rule";

    auto* heli = lab->GetFirstResearchInfoWidget(
        [](const auto& g) { return g.GeneratorBaseModel()->id == "RESEARCH_HELICOPTER"; });
    ASSERT_NE(heli, nullptr);
    EXPECT_EQ(heli->gameObject()->name(), "RESEARCH_HELICOPTER");
    // A search that matches no card gives null, so callers have to check the result.
    EXPECT_EQ(lab->GetFirstResearchInfoWidget([](const auto&) { return false; }), nullptr);

    // Hidden and shown again: the same cards in the same order, the pool not grown.
    const int poolSize = lab->PoolSize();
    lab->Hide();
    Step(0.5f);
    EXPECT_TRUE(lab->Widgets().empty());
    lab->Show();
    Step(0.5f);
    EXPECT_EQ(LabCards(), expected);
    // An equal size after the second show means the cards were taken from the pool again and not
    // created anew.
    EXPECT_EQ(lab->PoolSize(), poolSize);
}

// Tabs follow the menu's id list and the cards in them follow the records, which puts
// UPGRADE_SECOND after the two truck upgrades. A research that no upgrade requires still gets its
// tab, left empty.
TEST_F(ResearchScreens, TheWorkshopHasATabPerResearchWithEveryUpgradeRequiringIt)
{
    Records();
    BuildScreens();
    workshop->Show();
    Step(0.5f);
    // The research named second in an upgrade's requirements still counts; an unknown id has no tab and says nothing.
    EXPECT_EQ(WorkshopTabs(), (std::vector<std::string>{"Tab_RESEARCH_HELICOPTER: UPGRADE_HELI",
                                                        "Tab_RESEARCH_TRUCK: UPGRADE_TRUCK_A UPGRADE_TRUCK_B UPGRADE_SECOND",
                                                        "Tab_RESEARCH_CONDENSER:"}));
    // The laboratory is never shown in this test, so its error about the id cannot be mixed in.
    EXPECT_EQ(NoneLines(), 0);
    workshop->Hide();
    Step(0.5f);
    EXPECT_TRUE(workshop->Widgets().empty());
}

TEST_F(ResearchScreens, ALevelBoughtReachesTheTutorialsBeforeTheScreenRefreshes)
{
    Records();
    BuildScreens();
    wallet->wallets["Money"] = 1000;
    lab->Show();
    workshop->Show();
    Step(0.5f);
    auto* truck = lab->GetFirstResearchInfoWidget([](const auto& g) { return g.GeneratorBaseModel()->id == "RESEARCH_TRUCK"; });
    ASSERT_NE(truck, nullptr);
    // Reads the label when the relay is called. If the refresh ran before the relay, the recorded
    // text would be the new level and the comparison below would fail.
    relay->screenState = [truck] { return truck->_levelLabel->text; };
    const std::string before = truck->_levelLabel->text;
    // No frame runs between this click and the checks, so the purchase, the report and the refresh
    // all happen inside the click.
    truck->_unlockButton->onClick.Invoke();
    ASSERT_EQ(relay->heard.size(), 1u);
    EXPECT_EQ(relay->heard[0], "level:RESEARCH_TRUCK " + before) << "told before the refresh";
    EXPECT_NE(truck->_levelLabel->text, before) << "then refreshed";

    auto tabs = workshop->Widgets();
    // Four ids were listed and one is unknown, so three tabs remain and index 1 is the truck
    // research.
    ASSERT_EQ(tabs.size(), 3u);
    auto cards = tabs[1]->Widgets();
    ASSERT_FALSE(cards.empty());
    // Without a state callback the next entry is the bare id. The upgrade asks for RESEARCH_TRUCK
    // at level 1, which is why that research was bought first.
    relay->screenState = nullptr;
    cards[0]->_unlockButton->onClick.Invoke();
    EXPECT_EQ(relay->heard.back(), "level:UPGRADE_TRUCK_A");
}

} // namespace
