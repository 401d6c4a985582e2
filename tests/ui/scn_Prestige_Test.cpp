// The booted game's prestige, tapped through as a player would: the prestige screen's figures, the
// counting loading screen that covers the city's rebuilding, the re-entered city, and the tech it paid
// spent in the laboratory and seen in the workshop.

#include "game/GameReport.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/prestige/IPrestigeService.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/UiDump.h"
#include "scene/TravelService.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/prestige/PrestigeLoadingScreen.h"
#include "ui/prestige/PrestigeMenuController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scntest::Block;

bool PrestigeHas(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of the subtree under the first line naming `object`.
std::string PrestigeSubtree(const std::string& block, const std::string& object)
{
    const size_t at = block.find(" " + object + " [");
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

// The highest canvas order of the dump's blocks other than `name`'s, and `name`'s own.
std::pair<int, int> Orders(const std::string& dump, const std::string& name)
{
    int others = -1, own = -1;
    for (size_t at = dump.find("canvas "); at != std::string::npos; at = dump.find("\ncanvas ", at + 1)) {
        const size_t start = dump[at] == '\n' ? at + 1 : at;
        const size_t order = dump.find("order=", start);
        const size_t eol = dump.find('\n', start);
        if (order == std::string::npos || order > eol) continue;
        const int value = std::stoi(dump.substr(order + 6));
        const bool mine = dump.compare(start, 7 + name.size() + 1, "canvas " + name + " ") == 0;
        (mine ? own : others) = std::max(mine ? own : others, value);
    }
    return {others, own};
}

class PrestigeScenario : public scntest::InterfaceScenario {
protected:
    PrestigeScenario() : InterfaceScenario("scn_prestige") {}
    std::string DumpAfter(float seconds)
    {
        game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f);
        return platform::ui::DumpVisibleTree();
    }
    // A price button clicks on the first frame it is held.
    void PressPriceButton(const std::string& path)
    {
        driver->Press(path);
        game->app->Step(1.0f / 60.0f);
        driver->Release();
    }
};

TEST_F(PrestigeScenario, APrestigeFromItsScreenCountsItsFiguresRebuildsTheCityAndPaysTechForTheLaboratory)
{
    ASSERT_EQ(FlowState(), "Main");
    // The game flow's own prestige state resets the city and sets off the journey.
    c->Resolve<game::GameSystem>()->SetFlows(nullptr, nullptr);
    game->app->RunFrames(70, 1.0f / 60.0f); // the splash has gone
    auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
    currencies->Money()->AddAmount(5e10, "TEST", "TEST", "");
    std::string dump = DumpAfter(0.5f);
    ASSERT_TRUE(PrestigeHas(Block(dump, "MainMenu"), " PrestigeButton [")) << dump;

    // 1. The screen: the multiplier now and after, the tech reward, and its price button enabled.
    driver->Tap("PrestigeButton");
    dump = DumpAfter(0.5f);
    EXPECT_EQ(FlowState(), "Prestige");
    std::string screen = Block(dump, "PrestigeMenu");
    ASSERT_TRUE(PrestigeHas(screen, "menu(visible focus")) << dump;
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(screen, "CurrentMultiplier"), "text=\"x1\"")) << screen;
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(screen, "NextMultiplier"), "text=\"x4\"")) << screen;
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(screen, "TechsAmount"), "text=\"+223\"")) << screen;
    const std::string price = PrestigeSubtree(screen, "DoPrestigeButton");
    EXPECT_TRUE(PrestigeHas(price, "button") && !PrestigeHas(price, "button(disabled)")) << price;
    EXPECT_FALSE(PrestigeHas(screen, " MaxTab [")) << screen;
    EXPECT_TRUE(PrestigeHas(screen, " MoneyManagerWidget [")) << screen;

    // 2. The click: the loading screen comes up above everything and counts.
    platform::engine::LogCapture log;
    auto* loading = ui->prestigeLoadingScreen.get();
    ASSERT_NE(loading, nullptr);
    PressPriceButton("DoPrestigeButton");
    EXPECT_EQ(c->Resolve<game::IPrestigeService>()->Level(), 1);
    dump = DumpAfter(0.7f);
    std::string count = Block(dump, "PrestigeLoadingScreen");
    ASSERT_FALSE(count.empty()) << dump;
    const auto [others, own] = Orders(dump, "PrestigeLoadingScreen");
    EXPECT_GT(own, others) << dump;
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(count, "MoneyTab"), "text=\"x1\"")) << count;
    dump = DumpAfter(0.8f);
    count = Block(dump, "PrestigeLoadingScreen");
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(count, "MoneyTab"), "text=\"x4\"")) << count;
    EXPECT_FALSE(PrestigeHas(PrestigeSubtree(count, "TechTab"), "text=\"+223\"")) << count;

    // 3. By now the prestige screen has heard its close and hidden.
    EXPECT_EQ(Block(dump, "PrestigeMenu"), "") << dump;
    dump = DumpAfter(1.1f);
    count = Block(dump, "PrestigeLoadingScreen");
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(count, "TechTab"), "text=\"+223\"")) << count;

    // The exit and enter graphs run while the screen is up.
    auto travel = c->Resolve<scene::TravelService>();
    bool cleanedUnder = false, loadedUnder = false, cleaned = false, loaded = false;
    for (int i = 0; i < 60 * 30 && travel->IsTraveling(); ++i) {
        game->app->Step(1.0f / 60.0f);
        for (const std::string& text : log.Texts()) {
            if (!cleaned && PrestigeHas(text, "CleanGame completed")) cleaned = true, cleanedUnder = loading->IsVisible();
            if (!loaded && PrestigeHas(text, "LoadDistricts completed")) loaded = true, loadedUnder = loading->IsVisible();
        }
    }
    ASSERT_FALSE(travel->IsTraveling());
    EXPECT_TRUE(cleaned && cleanedUnder);
    EXPECT_TRUE(loaded && loadedUnder);

    // 4. The screen hides over the new city, on the bare main screen.
    dump = DumpAfter(1.0f);
    EXPECT_EQ(Block(dump, "PrestigeLoadingScreen"), "") << dump;
    EXPECT_FALSE(loading->IsVisible());
    EXPECT_EQ(Block(dump, "WelcomeBackMenu"), "") << dump;
    EXPECT_TRUE(PrestigeHas(Block(dump, "MainMenu"), "menu(visible")) << dump;
    EXPECT_TRUE(ui->MenusStackList().empty());
    EXPECT_EQ(FlowState(), "Main");
    const std::string line = game::GameReport(c).Line();
    EXPECT_TRUE(PrestigeHas(line, "| tech 223.00 |")) << line;
    EXPECT_TRUE(PrestigeHas(line, "| prestige 1 ")) << line;
    EXPECT_TRUE(PrestigeHas(line, " x4 |")) << line;

    // The screen again in the new city: nothing to prestige for yet, and the money manager on offer
    // multiplies the new x4.
    dump = DumpAfter(0.5f);
    driver->Tap("PrestigeButton");
    dump = DumpAfter(0.5f);
    screen = Block(dump, "PrestigeMenu");
    ASSERT_TRUE(PrestigeHas(screen, "menu(visible focus")) << dump;
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(screen, "DoPrestigeButton"), "button(disabled)")) << screen;
    const std::string manager = PrestigeSubtree(screen, "MoneyManagerWidget");
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(manager, "Current"), "text=\"x4\"")) << manager;
    EXPECT_TRUE(PrestigeHas(PrestigeSubtree(manager, "Next"), "text=\"x4.4\"")) << manager;
    EXPECT_TRUE(PrestigeHas(manager, " ShopButton [")) << manager;
    driver->Tap("PrestigeMenu/CloseButton");
    dump = DumpAfter(0.5f);
    EXPECT_EQ(Block(dump, "PrestigeMenu"), "") << dump;

    // 5. The laboratory, open now that tech was earned: the four researches, vehicles first.
    ASSERT_TRUE(PrestigeHas(Block(dump, "MainMenu"), " LabButton [")) << dump;
    driver->Tap("LabButton");
    dump = DumpAfter(0.5f);
    screen = Block(dump, "LaboratoryMenu");
    ASSERT_TRUE(PrestigeHas(screen, "menu(visible focus")) << dump;
    size_t last = 0;
    for (const char* id : {"RESEARCH_TRUCK", "RESEARCH_HELICOPTER", "RESEARCH_CONDENSER", "RESEARCH_SPRINKLERS"}) {
        const size_t at = screen.find(std::string(" ") + id + " [");
        ASSERT_NE(at, std::string::npos) << id << "\n" << screen;
        EXPECT_GT(at, last) << id;
        last = at;
    }

    // 6. The helicopter research bought from its card: its upgrades in the workshop no longer ask for it.
    auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
    auto helicopter = generators->Find("RESEARCH_HELICOPTER");
    ASSERT_TRUE(helicopter);
    std::vector<std::string> asked;
    for (const auto& generator : generators->All())
        if (const auto& requirements = generator->Requirements(); requirements && requirements->Requires("RESEARCH_HELICOPTER") &&
                                                          !requirements->AreAllRequirementsMet())
            asked.push_back(requirements->GetFirstRequirementNotMetMessage());
    ASSERT_FALSE(asked.empty());
    const std::string card = PrestigeSubtree(screen, "RESEARCH_HELICOPTER");
    const std::string button = PrestigeHas(card, " UnlockButton [") ? "UnlockButton" : "UpgradeButton";
    const double tech = currencies->Tech()->GetAmount();
    PressPriceButton("RESEARCH_HELICOPTER/" + button);
    game->app->RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(helicopter->Level(), 1);
    EXPECT_DOUBLE_EQ(currencies->Tech()->GetAmount(), tech - 20.0);
    driver->Tap("LaboratoryMenu/CloseButton");
    dump = DumpAfter(0.5f);
    EXPECT_EQ(Block(dump, "LaboratoryMenu"), "") << dump;
    driver->Tap("WorkshopButton");
    game->app->RunFrames(30, 1.0f / 60.0f);
    // The truck's tab comes first: the helicopter's is scrolled into view.
    driver->Drag("WorkshopMenu/Scroll", {0.0f, 1500.0f}, 30);
    dump = DumpAfter(1.0f);
    const std::string tab = PrestigeSubtree(Block(dump, "WorkshopMenu"), "Tab_RESEARCH_HELICOPTER");
    ASSERT_FALSE(tab.empty()) << dump;
    for (const std::string& message : asked) EXPECT_FALSE(PrestigeHas(tab, message)) << message << "\n" << tab;
}

} // namespace
