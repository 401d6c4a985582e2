// The booted game's fire station screen, tapped through as a player would: it opens on the nearest
// station, buys the first truck through the real economy, switches to the perks and closes.

#include "game/GameReport.h"
#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "meta/formats/Formats.h"
#include "platform/fsm/StateMachine.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/firestation/FireStationMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using scntest::Block;

// The dump line of the object `name` (the first one), or empty.
std::string Line(const std::string& block, const std::string& name)
{
    const size_t at = block.find(" " + name + " [");
    if (at == std::string::npos) return {};
    const size_t begin = block.rfind('\n', at) + 1;
    return block.substr(begin, block.find('\n', at) - begin);
}

// The lines of the subtree under the first line holding `tag`.
std::string Subtree(const std::string& block, const std::string& tag)
{
    const size_t at = block.find(tag);
    if (at == std::string::npos) return {};
    const size_t begin = block.rfind('\n', at) + 1;
    const size_t indent = block.find_first_not_of(' ', begin) - begin;
    size_t end = block.find('\n', at);
    while (end != std::string::npos) {
        const size_t next = block.find_first_not_of(' ', end + 1);
        if (next == std::string::npos || next - (end + 1) <= indent) break;
        end = block.find('\n', end + 1);
    }
    return block.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The canvases of a dump, in the order drawn from the top.
std::vector<std::string> Canvases(const std::string& dump)
{
    std::vector<std::string> out;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("canvas ", 0) == 0) out.push_back(line.substr(7, line.find(' ', 7) - 7));
    return out;
}

class StationScreenScenario : public scntest::InterfaceScenario {
protected:
    StationScreenScenario() : InterfaceScenario("scn_station") {}
    std::string DumpAfter(float seconds)
    {
        game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f);
        return platform::ui::DumpVisibleTree();
    }
};

TEST_F(StationScreenScenario, OpenTheStationBuyTheFirstTruckSeeThePerksAndClose)
{
    ASSERT_EQ(FlowState(), "Main");
    game->app->RunFrames(70, 1.0f / 60.0f); // the splash has gone

    // Play starts: every button but the lab and prestige ones, and the first district's number.
    std::string start = Block(platform::ui::DumpVisibleTree(), "MainMenu");
    for (const char* button : {"MainStationButton", "ShopButton", "WorkshopButton", "CardsButton", "QuestsButton",
                               "SettingsButton", "GameServiceButton"})
        EXPECT_NE(start.find(std::string("  ") + button + " ["), std::string::npos) << button << "\n" << start;
    for (const char* hidden : {"LabButton", "PrestigeButton"})
        EXPECT_EQ(start.find(std::string(" ") + hidden + " ["), std::string::npos) << hidden << "\n" << start;
    EXPECT_NE(Line(Subtree(start, " MainStationButton ["), "Label").find("text=\"1\""), std::string::npos) << start;

    // Open the station.
    driver->Tap("MainStationButton");
    std::string dump = DumpAfter(0.5f);
    std::string screen = Block(dump, "FireStationMenu");
    ASSERT_EQ(screen.rfind("canvas FireStationMenu layer=UI order=100 menu(visible focus sort=100) station(D01_STATION)\n", 0),
              0u)
        << dump;
    EXPECT_EQ(dump.find("canvas Header layer=UI order=101"), dump.find("canvas Header ")) << dump;
    EXPECT_NE(Line(screen, "Title").find("text=\"Old Town\""), std::string::npos) << screen;
    const std::string main = Subtree(screen, "generator(D01_STATION level=1 unlocked)");
    EXPECT_NE(main.find("text=\"Level 1\""), std::string::npos) << screen;
    for (const char* label : {"CapacityLabel", "MaxCapacityLabel", "GenerationLabel"})
        EXPECT_NE(Line(screen, label).find("text=\""), std::string::npos) << label << "\n" << screen;
    // A new game has no truck yet: the first tutorial has the player buy the first one, and with the
    // tutorials off the next one is as buyable.
    EXPECT_NE(screen.find("generator(D01_TRUCK_01 level=0 locked)"), std::string::npos) << screen;
    {
        auto* first = c->Resolve<ui::FireStationMenu>()->GetFirstVehicleInfoWidget(
            [](const auto& g) { return g.GeneratorBaseModel()->id == "D01_TRUCK_01"; });
        ASSERT_NE(first, nullptr);
        first->UnlockButton()->gameObject()->SetName("FirstTruckUnlock");
        driver->Press("FirstTruckUnlock");
        game->app->Step(1.0f / 60.0f);
        driver->Release();
        dump = DumpAfter(0.1f);
        screen = Block(dump, "FireStationMenu");
        ASSERT_NE(screen.find("generator(D01_TRUCK_01 level=1 unlocked)"), std::string::npos) << screen;
    }
    const std::string truck = Subtree(screen, "generator(D01_TRUCK_02 level=0 locked)");
    ASSERT_FALSE(truck.empty()) << screen;
    auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
    const std::string firstPrice = meta::Formats::ToNumberFormat(generators->Find("D01_TRUCK_02")->GeneratorCalculator()->GetCost(1));
    EXPECT_NE(Subtree(truck, " UnlockButton [").find("text=\"" + firstPrice + "\""), std::string::npos) << truck;
    EXPECT_NE(screen.find("generator(D01_HELICOPTER_01 level=0 locked)"), std::string::npos) << screen;
    auto menu = c->Resolve<ui::FireStationMenu>();
    auto* heli = menu->GetFirstVehicleInfoWidget(
        [](const auto& g) { return g.GeneratorBaseModel()->id == "D01_HELICOPTER_01"; });
    ASSERT_NE(heli, nullptr);
    EXPECT_FALSE(heli->UnlockButton()->Interactable()) << "its research is missing";
    // Its lower half lies below the scroll view, which the dump leaves out: the message is read on the card.
    const std::string researchMessage = heli->GeneratorController()->Requirements()->GetFirstRequirementNotMetMessage();
    ASSERT_FALSE(researchMessage.empty());
    ASSERT_FALSE(heli->_descriptions.empty());
    EXPECT_EQ(heli->_descriptions[0]->text, researchMessage);
    EXPECT_TRUE(heli->_lockedContent->activeSelf());
    EXPECT_EQ(screen.find("D01_TRUCK_03"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("PerksContent"), std::string::npos) << screen;

    // Buy the truck, through the card the tutorials would find.
    auto* card = menu->GetFirstVehicleInfoWidget([](const auto& g) { return g.GeneratorBaseModel()->id == "D01_TRUCK_02"; });
    ASSERT_NE(card, nullptr);
    card->UnlockButton()->gameObject()->SetName("TruckUnlock");
    auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
    const double a0 = money->GetAmount();
    const double l0 = money->GetLifeTimeAmount();
    const double price = card->UnlockButton()->price;
    auto generator = generators->Find("D01_TRUCK_02");
    EXPECT_DOUBLE_EQ(price, generator->GeneratorCalculator()->GetCost(1));
    // A price button buys while it is held, from its first held frame.
    driver->Press("TruckUnlock");
    game->app->Step(1.0f / 60.0f);
    driver->Release();
    game->app->Step(1.0f / 60.0f);
    EXPECT_EQ(generator->Level(), 1);
    EXPECT_NEAR(money->GetAmount() - a0, (money->GetLifeTimeAmount() - l0) - price, 1e-6);
    dump = DumpAfter(0.1f);
    screen = Block(dump, "FireStationMenu");
    const std::string bought = Subtree(screen, "generator(D01_TRUCK_02 level=1 unlocked)");
    ASSERT_FALSE(bought.empty()) << screen;
    EXPECT_NE(bought.find("text=\"Level 1\""), std::string::npos) << bought;
    EXPECT_NE(Subtree(bought, " UpgradeButton [")
                  .find("text=\"" + meta::Formats::ToNumberFormat(generator->GeneratorCalculator()->GetCost(2)) + "\""),
              std::string::npos)
        << bought;
    EXPECT_EQ(screen.find("generator(D01_TRUCK_02 level=0 locked)"), std::string::npos) << screen;
    auto* shine = card->_progressBarWidget->_shineFx.get();
    ASSERT_NE(shine, nullptr);
    const int shines = shine->playCount();
    game->app->RunFrames(62, 1.0f / 60.0f);
    EXPECT_EQ(shine->playCount(), shines + 1);

    // The perks.
    driver->Tap("PerksTabButton");
    dump = DumpAfter(0.45f);
    screen = Block(dump, "FireStationMenu");
    EXPECT_EQ(screen.find("VehiclesContent"), std::string::npos) << screen;
    const std::string perks = Subtree(screen, " PerksContent [");
    ASSERT_FALSE(perks.empty()) << screen;
    EXPECT_EQ(menu->PerksContent()->Tabs().size(), 4u);
    EXPECT_NE(perks.find("generator(UPGRADE_TRUCK_HOSE level=1 unlocked)"), std::string::npos) << perks;
    std::vector<std::string> truckPerks;
    for (auto* perk : menu->PerksContent()->Tabs()[0]->Widgets()) {
        const auto model = perk->GeneratorController()->GeneratorBaseModel();
        truckPerks.push_back(model->id + "=" + std::to_string(model->level));
    }
    EXPECT_EQ(truckPerks, (std::vector<std::string>{"UPGRADE_TRUCK_HOSE=1", "UPGRADE_TRUCK_TANK=1",
                                                    "UPGRADE_TRUCK_PUMP=1", "UPGRADE_TRUCK_SPEED=1"}));
    // The helicopter's research is not done: its four upgrades are locked behind it, each saying so (the
    // cards scrolled below the viewport are read on the widgets, as the dump leaves them out).
    ASSERT_GE(menu->PerksContent()->Tabs().size(), 2u);
    const auto& heliPerks = menu->PerksContent()->Tabs()[1]->Widgets();
    EXPECT_EQ(heliPerks.size(), 4u);
    for (auto* perk : heliPerks) {
        auto g = perk->GeneratorController();
        const std::string id = g->GeneratorBaseModel()->id;
        EXPECT_EQ(g->GeneratorBaseModel()->level, 0) << id;
        ASSERT_TRUE(g->Requirements() && !g->Requirements()->AreAllRequirementsMet()) << id;
        EXPECT_TRUE(perk->_lockedContent->activeSelf()) << id;
        EXPECT_FALSE(perk->_unlockedContent->activeSelf()) << id;
        ASSERT_FALSE(perk->_descriptions.empty());
        EXPECT_EQ(perk->_descriptions[0]->text, g->Requirements()->GetFirstRequirementNotMetMessage()) << id;
        EXPECT_FALSE(perk->UnlockButton()->Interactable()) << id;
    }

    // Close: the main screen is back.
    driver->Tap("CloseButton");
    dump = DumpAfter(0.5f);
    EXPECT_TRUE(Block(dump, "FireStationMenu").empty()) << dump;
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_NE(Block(dump, "MainMenu").find(" focus "), std::string::npos) << dump;

    // The other event buttons: each opens its screen on top, and its close button comes back.
    const std::vector<std::pair<std::string, std::string>> screens = {{"ShopButton", "ShopMenu"},
                                                                      {"WorkshopButton", "WorkshopMenu"},
                                                                      {"CardsButton", "CardsCollectionMenu"},
                                                                      {"QuestsButton", "QuestsMenu"},
                                                                      {"SettingsButton", "SettingsMenu"}};
    for (const auto& [button, name] : screens) {
        driver->Tap(button);
        dump = DumpAfter(0.5f);
        const std::vector<std::string> order = Canvases(dump);
        ASSERT_GE(order.size(), 2u) << dump;
        EXPECT_EQ(order[0], "Header") << button << "\n" << dump;
        EXPECT_EQ(order[1], name) << button << "\n" << dump;
        EXPECT_NE(Block(dump, name).find("menu(visible focus sort=100)"), std::string::npos) << button << "\n" << dump;
        driver->Tap(name + "/CloseButton");
        dump = DumpAfter(0.5f);
        EXPECT_TRUE(Block(dump, name).empty()) << button << "\n" << dump;
        EXPECT_EQ(FlowState(), "Main") << button;
        EXPECT_NE(Block(dump, "MainMenu").find(" focus "), std::string::npos) << button << "\n" << dump;
    }

    // The next game hour's report line carries the trucks' levels.
    game::GameReport report(c);
    ASSERT_FALSE(report.Poll().has_value()) << "the first poll only notes the hour";
    std::optional<std::string> line;
    for (int i = 0; i < 16 * 60 && !line; ++i) {
        game->app->Step(1.0f / 60.0f);
        line = report.Poll();
    }
    ASSERT_TRUE(line.has_value()) << "a game hour lasts 15 s";
    EXPECT_NE(line->find(" D01_TRUCK_01=1"), std::string::npos) << *line;
    EXPECT_NE(line->find(" D01_TRUCK_02=1"), std::string::npos) << *line;
}

} // namespace
