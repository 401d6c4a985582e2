/*
 * Builds the fire station screen in code over the economy fixture's game systems and checks what
 * it shows, what it charges for and what it reports to gameplay listeners. A test first adds its
 * records, then builds the screen, then binds a district so that its station has a view, and
 * finally has the controller set the screen up on the nearest such station. Taps are made by
 * invoking button and tab events once the menu is subscribed, and a recording listener bound in
 * the container keeps the reports in order. One test runs the main screen's station button against
 * the same search.
 */
#include "tests/ui/generators_Support.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/resources/WaterContainer.h"
#include "game/stations/FireStationController.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/points/IPointController.h"
#include "scene/points/PointsSubController.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/mainmenu/FirestationButtonWidget.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace cards_test;

// What the tutorials would hear.
class RecordingRelay final : public meta::IGameplayEventsListener {
public:
    // Reports are kept as short strings in the order they arrive, such as "generation:2" or
    // "tab:PERKS", so one comparison checks kind, value and order. The overrides with empty bodies
    // leave no trace here.
    std::vector<std::string> heard;
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int, int) override {}
    void OnWaterTransferFinished(int, int) override {}
    void OnMenuOpen(ui::Menu&) override {}
    void OnMenuClosed(ui::Menu&) override {}
    void OnGeneratorLevelUp(game::generators::IGeneratorController& g) override
    {
        heard.push_back("level:" + g.GeneratorBaseModel()->id);
    }
    void OnWaterCapacityUpgraded() override { heard.push_back("capacity"); }
    void OnWaterGenerationUpgraded(int level) override { heard.push_back("generation:" + std::to_string(level)); }
    void OnFireStationMenuTabSwitch(const std::string& tab) override { heard.push_back("tab:" + tab); }
};

class StationScreen : public eco_test::Economy {
protected:
    // The titles are read as their keys: whatever texts an earlier test left shared are put aside.
    platform::localization::Localization* sharedTexts = nullptr;
    // The shared texts are taken away before the base fixture is set up and given back after it is
    // torn down, so the whole economy is built and destroyed without them. Titles then read as
    // keys, such as "UI_VEHICLES_TYPE_TRUCK".
    void SetUp() override
    {
        sharedTexts = platform::localization::Localization::Shared();
        platform::localization::Localization::SetShared(nullptr);
        eco_test::Economy::SetUp();
    }
    void TearDown() override
    {
        eco_test::Economy::TearDown();
        platform::localization::Localization::SetShared(sharedTexts);
    }

    // Created together with the fixture, so it already exists when InstallMore binds it, and the
    // tests read the very object the game code reports to.
    std::shared_ptr<RecordingRelay> relay = std::make_shared<RecordingRelay>();
    std::shared_ptr<ui::FireStationMenuController> controller;
    ui::FireStationMenu* menu = nullptr;

    // The listener is bound as an instance, not as a type, to let the tests keep hold of it. The
    // menu controller is bound once under both its own type and its events interface, so the
    // menu's events reach the same object that BuildScreen resolves.
    void InstallMore(platform::di::Container& c) override
    {
        c.Install<game::ResearchesModuleInstaller>();
        c.Install<game::UpgradesModuleInstaller>();
        c.Bind<meta::IGameplayEventsListener>().FromInstance(relay);
        c.Bind<ui::FireStationMenuController, ui::IFireStationMenuEventsListener>()
            .To<ui::FireStationMenuController>()
            .AsSingle();
    }

    // District 1's station with two trucks and a helicopter; a research with two upgrades, one more upgrade
    // whose research is its second requirement, and a research without upgrades.
    void Records()
    {
        // The helicopter stands between the two trucks on purpose: grouping by type must give one
        // truck tab with both trucks and then one helicopter tab, not three tabs.
        records->stations[0]->vehicles = {"D01_TRUCK_01", "D01_HELI_01", "D01_TRUCK_02"};
        generatorRecords->Add("D01_TRUCK_01", "Truck", 15).districtNumber = 1;
        generatorRecords->Add("D01_HELI_01", "Helicopter", 15).districtNumber = 1;
        generatorRecords->Add("D01_TRUCK_02", "Truck", 15).districtNumber = 1;
        generatorRecords->Add("RESEARCH_TRUCK", "Research", 10).orderInMenu = 2;
        // This research comes first in menu order but no upgrade requires it. If it were given a
        // tab, the perks list would have two entries and the wrong one in front.
        generatorRecords->Add("RESEARCH_EMPTY", "Research", 10).orderInMenu = 1;
        for (const char* id : {"UPGRADE_A", "UPGRADE_B"}) {
            auto& r = generatorRecords->Add(id, "Upgrade", 10);
            // The required ids and levels are parallel lists: the level at a position belongs to
            // the id at the same position. UPGRADE_C below needs two entries in each.
            r.requiredGeneratorsIds = {"RESEARCH_TRUCK"};
            r.requiredGeneratorsLevels = {1};
        }
        auto& second = generatorRecords->Add("UPGRADE_C", "Upgrade", 10);
        // The research stands second here, behind a truck. Since perks are grouped by their first
        // requirement, this upgrade must not appear under RESEARCH_TRUCK.
        second.requiredGeneratorsIds = {"D01_TRUCK_01", "RESEARCH_TRUCK"};
        second.requiredGeneratorsLevels = {1, 1};
    }

    // Call it after Records, because Build runs first in here and the systems are made from the
    // records that exist by then. Districts are bound afterwards, by the tests themselves.
    void BuildScreen()
    {
        Build();
        container->Resolve<game::IResearchesSystem>()->Initialize();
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
        // The templates' parent is switched off, so the tab templates below it are neither shown
        // nor active themselves.
        templates->SetActive(false);
        menu->_vehiclesContent = H(Content<ui::FireStationVehiclesContent>(root, templates, "VehiclesContent"));
        menu->_perksContent = H(Content<ui::FireStationPerksContent>(root, templates, "PerksContent"));
        auto* tabs = Child(root, "BottomTabs");
        menu->_bottomTabGroup = H(tabs->AddComponent<ui::FireTabButtonsGroup>());
        // The order matters: a button's position is the index that the tab events carry, 0 for
        // vehicles and 1 for perks.
        for (const char* name : {"VehiclesTabButton", "PerksTabButton"}) {
            auto* button = Child(tabs, name)->AddComponent<ui::FireTabButton>();
            button->_background = H(button->gameObject()->AddComponent<platform::ui::Image>());
            menu->_bottomTabGroup->_buttons.push_back(H(button));
        }
        // Injection runs once the hierarchy is complete, so that the components added above are
        // reached, and before Initialize, which may then use what was injected.
        container->InjectGameObject(*root);
        menu->Initialize();
        controller = container->Resolve<ui::FireStationMenuController>();
        controller->menu = H(menu);
    }
    // Makes one tab page with its templates. The type given must have the fields _canvasGroup,
    // _container and _widgetTemplate, as the vehicles and perks pages do. The templates nest: the
    // page holds a tab template, and that one holds a card template.
    template <class CONTENT>
    CONTENT* Content(GameObject* root, GameObject* templates, const std::string& name)
    {
        auto* object = Child(root, name);
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* content = object->AddComponent<CONTENT>();
        content->_canvasGroup = H(object->GetComponent<platform::ui::CanvasGroup>());
        content->_container = H(object->transform());
        auto* tabObject = Child(templates, name + "Tab");
        auto* tab = tabObject->AddComponent<ui::GeneratorsTabWidget>();
        tab->_tabTitle = H(Label(tabObject, "TabTitle"));
        auto* cardsObject = Child(tabObject, "Cards");
        tab->_container = H(cardsObject->transform());
        auto* cardTemplates = Child(tabObject, "CardTemplate");
        // The card template has an inactive parent of its own inside the tab, so it stays hidden
        // even where the tab around it is active.
        cardTemplates->SetActive(false);
        tab->_widgetTemplate = H(MakeCard(cardTemplates, "Card"));
        content->_widgetTemplate = H(tab);
        return content;
    }
    // Gives one line per tab, its title and then the ids of its cards, such as
    // "UI_VEHICLES_TYPE_HELICOPTER: D01_HELI_01". Cards that are hidden for now are listed as
    // well, which is why D01_TRUCK_02 appears before the first truck is bought.
    std::vector<std::string> TabTitles(ui::FireStationTabGroupContent* content)
    {
        std::vector<std::string> out;
        for (auto* tab : content->Tabs()) {
            std::string line = tab->_tabTitle->text + ":";
            for (auto* card : tab->Widgets())
                line += " " + card->GeneratorController()->GeneratorBaseModel()->id;
            out.push_back(line);
        }
        return out;
    }
    // The pointer is borrowed: the generators system keeps the owner, so use it only while the
    // economy is up.
    game::generators::IGeneratorController* Generator(const std::string& id) { return generators->Find(id).get(); }
};

TEST_F(StationScreen, TheNearestStationWithAWorldUiPointIsShownAndTiesKeepTheFirst)
{
    Records();
    BuildScreen();
    log.Clear();
    controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
    EXPECT_EQ(controller->FireStation(), nullptr) << "no station has a view";
    EXPECT_TRUE(log.Contains("#UI# No fire station to show"));
    // Refresh and Tick are called without a station to show that the screen gets through both with
    // nothing to display.
    menu->Refresh();
    menu->Tick(0.1f);

    BindDistrict(1);
    districts->FindByNumber(2)->UnlockFree();
    BindDistrict(2);
    auto* first = stations->FindByDistrict(1).get();
    auto* second = stations->FindByDistrict(2).get();
    EXPECT_EQ(controller->FindClosestFireStation(), first) << "equal distances keep the first";
    const auto* marker = second->Points()->FindFirstOfType(scene::ePointType::WorldUI);
    // View returns an interface, so the cast crosses over to the engine component behind it, which
    // is what has a transform to move.
    auto* markerView = dynamic_cast<platform::engine::Component*>(marker->View());
    // Moving the marker to the point the camera looks at brings the second station's distance to
    // zero, so it must win over the first, which comes earlier in the search.
    markerView->transform()->SetPosition(camera->FocusedPoint());
    EXPECT_EQ(controller->FindClosestFireStation(), second) << "a nearer later station";
    markerView->gameObject()->SetActive(false);
    platform::engine::Destroy(markerView->gameObject());
    app->Step(1.0f / 60.0f);
    // The station without its point: only the other qualifies.
    second->Points()->Dispose();
    EXPECT_EQ(controller->FindClosestFireStation(), first);

    // The station is chosen again in Setup, so the tag and the title now name district 1, although
    // the first Setup found nothing.
    controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
    std::vector<std::string> tags;
    menu->AppendDumpTags(tags);
    EXPECT_EQ(tags.back(), "station(D01_STATION)");
    EXPECT_EQ(menu->_title->text, districts->FindByNumber(1)->model->Name());
}

TEST_F(StationScreen, TabsListVehiclesByTypeAndUpgradesUnderTheirFirstRequiredResearch)
{
    Records();
    BuildScreen();
    BindDistrict(1);
    controller->Setup(ui::FireStationMenu::eTabGroup::PERKS);
    EXPECT_EQ(TabTitles(menu->VehiclesContent()),
              (std::vector<std::string>{"UI_VEHICLES_TYPE_TRUCK: D01_TRUCK_01 D01_TRUCK_02",
                                        "UI_VEHICLES_TYPE_HELICOPTER: D01_HELI_01"}))
        << "first-appearance order, the station's order within a type";
    const auto perks = TabTitles(menu->PerksContent());
    ASSERT_EQ(perks.size(), 1u) << "the research without upgrades gets no tab";
    // The comparison starts at the colon, leaving the tab's title out, so the check depends on the
    // listed ids alone.
    EXPECT_EQ(perks[0].substr(perks[0].find(':')), ": UPGRADE_A UPGRADE_B")
        << "an upgrade whose research is its second requirement is no perk";
    EXPECT_EQ(menu->_bottomTabGroup->SelectedTabButtonIndex(), 1) << "the perks button is the selected one";
    EXPECT_EQ(relay->heard, std::vector<std::string>{}) << "opening on a tab is not the player's choice";
    Step(0.45f);
    EXPECT_TRUE(menu->PerksContent()->gameObject()->activeSelf());
    EXPECT_FALSE(menu->VehiclesContent()->gameObject()->activeSelf());

    // Perks, then vehicles 0.25 s later: the earlier fades are cut short and only vehicles end visible.
    menu->SubscribeToEvents();
    // Perks is already the open page here, yet choosing its button is still reported: the relay
    // hears "tab:PERKS" before "tab:VEHICLES".
    menu->_bottomTabGroup->onTabSelected.Invoke(1);
    Step(0.25f);
    menu->_bottomTabGroup->onTabSelected.Invoke(0);
    Step(0.45f);
    EXPECT_TRUE(menu->VehiclesContent()->gameObject()->activeSelf());
    EXPECT_FALSE(menu->PerksContent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(menu->VehiclesContent()->_canvasGroup->alpha, 1.0f);
    EXPECT_EQ(relay->heard, (std::vector<std::string>{"tab:PERKS", "tab:VEHICLES"}));

    // Despite the variable's name, the predicate picks the helicopter. Its card sits in the second
    // tab, so the search has to go beyond the first one.
    auto* truck = menu->GetFirstVehicleInfoWidget(
        [](const auto& g) { return g.GeneratorBaseModel()->type == game::generators::eGeneratorType::Helicopter; });
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->GeneratorController(), Generator("D01_HELI_01"));

    // Hidden and shown again: the tabs are built afresh.
    menu->_bottomTabGroup->onTabSelected.Invoke(0);
    menu->Hide();
    // The tabs are looked at after half a second, which leaves the hide time to finish. Setup must
    // then build two tabs again, not add to old ones.
    Step(0.5f);
    EXPECT_TRUE(menu->VehiclesContent()->Tabs().empty());
    controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
    EXPECT_EQ(TabTitles(menu->VehiclesContent()).size(), 2u);
}

// The main screen's station number asks the same search as the station screen.
TEST_F(StationScreen, TheMainScreensStationNumberFollowsTheNearestStationWithOnePunchPerChange)
{
    Records();
    BuildScreen();
    BindDistrict(1);
    auto* root = Child(nullptr, "MainStationButton");
    auto* widget = root->AddComponent<ui::FirestationButtonWidget>();
    auto* icon = Child(root, "Icon")->AddComponent<platform::ui::RectTransform>();
    widget->_icon = H(icon);
    widget->_text = H(Label(root, "Label"));
    // The label starts at "1", the number of the only bound district, so the first refresh finds
    // no change and must not punch the icon.
    widget->_text->text = "1";
    // This widget is made after BuildScreen has injected the menu's hierarchy and stands outside
    // it, so it gets its dependencies by hand.
    widget->InjectDependencies(stations, camera);
    widget->Initialize();
    auto& tweens = platform::tween::TweenManager::Current();
    // Tweens are looked up by the address of their target, here the icon's transform, so the same
    // pointer has to be used for each query.
    const void* punched = static_cast<const void*>(icon->transform());
    widget->Refresh();
    EXPECT_EQ(widget->_text->text, "1");
    EXPECT_FALSE(tweens.IsTweening(punched)) << "the first refresh on station 1 changes nothing";

    districts->FindByNumber(2)->UnlockFree();
    BindDistrict(2);
    auto* marker = stations->FindByDistrict(2)->Points()->FindFirstOfType(scene::ePointType::WorldUI);
    dynamic_cast<platform::engine::Component*>(marker->View())->transform()->SetPosition(camera->FocusedPoint());
    widget->Refresh();
    EXPECT_EQ(widget->_text->text, "2");
    EXPECT_TRUE(tweens.IsTweening(punched));
    // The wait is a little longer than the 0.2 s punch. The scale must be back at exactly 1, or
    // repeated punches would leave the icon larger or smaller.
    Step(0.25f);
    EXPECT_FALSE(tweens.IsTweening(punched)) << "one punch of 0.2 s";
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
    widget->Refresh();
    EXPECT_EQ(widget->_text->text, "2");
    EXPECT_FALSE(tweens.IsTweening(punched)) << "the same district again: no punch";
}

TEST_F(StationScreen, TheTankShowsItsWaterAndItsUpgradesAndReports)
{
    Records();
    BuildScreen();
    BindDistrict(1);
    controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
    auto* station = controller->FireStation();
    ASSERT_NE(station, nullptr);
    auto* water = station->Deposit()->Water();
    auto* tank = menu->WaterTank();
    struct Case {
        float amount, capacity, rate;
        const char* whole;
        float fill;
        const char* max;
        const char* seconds;
    };
    // The label rounds up and the bar shows how full the current unit is: 2.3 gives "3" with the
    // bar at 0.3, while exactly 2.0 gives "2" with a full bar, not an empty one. The time shown is
    // for one unit, so a rate of 2 gives 1 / 2 = 0.50 s, and a rate of 0 gives a dash instead of a
    // division by zero.
    const std::vector<Case> cases = {{2.3f, 100, 2, "3", 0.3f, "100.00", "0.50 CM_SECONDS_SHORT"},
                                     {2.0f, 100, 0, "2", 1.0f, "100.00", "-"}};
    for (const Case& c : cases) {
        water->SetCapacity(c.capacity);
        // Add builds on what is already there, so the container is emptied first. The capacity is
        // set before that, so the new amount is added under the case's own limit.
        water->Substract(water->Amount());
        water->Add(c.amount);
        water->SetDeltaPerSecond(c.rate);
        tank->Refresh();
        EXPECT_EQ(tank->_capacityLabel->text, c.whole);
        EXPECT_NEAR(tank->_tankProgress->value(), c.fill, 1e-4f);
        EXPECT_EQ(tank->_maxCapacityLabel->text, c.max);
        // Four characters are compared, so "0.50" is checked without its unit. The dash is shorter
        // than that, so there the whole text has to match.
        EXPECT_EQ(tank->_generationLabel->text.substr(0, 4), std::string(c.seconds).substr(0, 4));
    }

    auto* generation = station->Deposit()->GenerationGenerator();
    // The level is written straight into the model to reach the maximum without paying. The two
    // upgrades are separate: this one changes to its max tab while the capacity button stays.
    generation->GeneratorBaseModel()->level = generation->GeneratorBaseModel()->generatorStaticModel->maxLevel;
    tank->Refresh();
    EXPECT_TRUE(Shown(tank->_upgradeMaxTab));
    EXPECT_FALSE(Shown(tank->_upgradeButton));
    EXPECT_TRUE(Shown(tank->_expandButton));
    EXPECT_FALSE(Shown(tank->_expanseMaxTab));

    menu->SubscribeToEvents();
    auto* capacity = station->Deposit()->CapacityGenerator();
    const int before = capacity->Level();
    tank->_expandButton->onClick.Invoke();
    EXPECT_EQ(capacity->Level(), before + 1);
    // The cases above forced the container's capacity to 100, so this compares it with the
    // deposit's own figure after the purchase.
    EXPECT_FLOAT_EQ(water->Capacity(), station->Deposit()->Capacity()) << "the deposit refreshed";
    // Taken down from the maximum again, since the tap below needs a level left to buy: 1 becomes
    // 2, and the report carries the new level.
    generation->GeneratorBaseModel()->level = 1;
    tank->_upgradeButton->onClick.Invoke();
    EXPECT_EQ(generation->Level(), 2);
    EXPECT_EQ(relay->heard, (std::vector<std::string>{"capacity", "generation:2"}));

    // The money went between the buttons' tick and the taps: a refused level is no upgrade to report.
    wallet->wallets["Money"] = 0;
    tank->_expandButton->onClick.Invoke();
    tank->_upgradeButton->onClick.Invoke();
    EXPECT_EQ(capacity->Level(), before + 1);
    EXPECT_EQ(generation->Level(), 2);
    EXPECT_EQ(relay->heard.size(), 2u);
}

TEST_F(StationScreen, TheCaptainIsPaidWhenTheMoneyCoversIt)
{
    Records();
    BuildScreen();
    BindDistrict(1);
    controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
    auto* station = controller->FireStation();
    auto* captain = menu->_captainWidget.get();
    const double price = station->GetCaptainPrice();
    ASSERT_GT(price, 0.0);
    wallet->wallets["Money"] = price - 1;
    // The handler is called directly here, because the menu is not subscribed yet. One unit short
    // of the price, nothing may change: no captain, no money taken, the button still shown.
    controller->OnUnlockCaptainButtonClick();
    EXPECT_FALSE(station->Model().HasCaptain());
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], price - 1);
    EXPECT_TRUE(Shown(captain->_unlockButton));

    wallet->wallets["Money"] = price + 5;
    menu->SubscribeToEvents();
    captain->_unlockButton->onClick.Invoke();
    EXPECT_TRUE(station->Model().HasCaptain());
    // From price + 5 exactly 5 remain, so the price was taken once and in full.
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], 5);
    EXPECT_FALSE(Shown(captain->_unlockButton));
    EXPECT_TRUE(Shown(captain->_unlockedTab));
}

TEST_F(StationScreen, ALevelBoughtOnACardReachesTheRelayAndRefreshesTheScreen)
{
    Records();
    BuildScreen();
    BindDistrict(1);
    controller->Setup(ui::FireStationMenu::eTabGroup::VEHICLES);
    menu->SubscribeToEvents();
    auto* truck = menu->GetFirstVehicleInfoWidget([](const auto& g) { return g.GeneratorBaseModel()->id == "D01_TRUCK_01"; });
    ASSERT_NE(truck, nullptr);
    // The tabs and cards are fetched before the purchase and the same card is read again after it,
    // so the test relies on a refresh that updates existing cards and does not rebuild them.
    const auto tabs = menu->VehiclesContent()->Tabs();
    ASSERT_FALSE(tabs.empty());
    const auto cards = tabs[0]->Widgets();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[1]->gameObject()->activeSelf()) << "the second truck waits for the first";
    // The first truck goes from level 0 to 1. That meets the condition the second truck's card was
    // waiting for, so the card turns active in the same call, without a frame in between.
    truck->_unlockButton->onClick.Invoke();
    EXPECT_EQ(Generator("D01_TRUCK_01")->Level(), 1);
    EXPECT_EQ(relay->heard, std::vector<std::string>{"level:D01_TRUCK_01"});
    EXPECT_TRUE(cards[1]->gameObject()->activeSelf()) << "the screen refreshed";
    std::vector<std::string> tags;
    truck->AppendDumpTags(tags);
    EXPECT_EQ(tags.back(), "generator(D01_TRUCK_01 level=1 unlocked)");
}

} // namespace
