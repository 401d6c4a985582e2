// The booted game's interface, tapped through as a player would: the dump after every step shows the top
// bar, the main menu and the stacked menus where the flow put them.

#include "game/GameSystem.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/video/IVideoService.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/GameAnalyticsClient.h"
#include "server/login/ServerTimeController.h"
#include "ui/FireHeader.h"
#include "ui/alerts/FireStationAlertsCalculator.h"
#include "ui/header/HeaderCurrencyWidget.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "kernel/fsm/Fsm.h"
#include "meta/formats/Formats.h"
#include "platform/engine/AudioSource.h"
#include "platform/fsm/StateMachine.h"
#include "platform/localization/Localization.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/popups/MessagePopupController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using scntest::Block;

// The canvases of a dump, in the order drawn from the top.
std::vector<std::string> Canvases(const std::string& dump)
{
    std::vector<std::string> out;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("canvas ", 0) == 0) out.push_back(line.substr(7, line.find(' ', 7) - 7));
    return out;
}

std::string LabelUnder(const std::string& block, const std::string& widget)
{
    const size_t at = block.find("  " + widget + " [");
    if (at == std::string::npos) return {};
    const size_t amount = block.find("Amount [", at);
    const size_t quote = amount == std::string::npos ? amount : block.find("text=\"", amount);
    if (quote == std::string::npos) return {};
    return block.substr(quote + 6, block.find('"', quote + 6) - quote - 6);
}

int Count(const std::vector<std::string>& events, const std::string& name)
{
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

class GameInterface : public scntest::InterfaceScenario {
protected:
    GameInterface() : InterfaceScenario("scn_interface") {}
    // The dump a moment after the last action, when every 0.2 s show or hide is over.
    std::string DumpAfterAction()
    {
        for (int i = 0; i < 18; ++i) game->app->Step(1.0f / 60.0f);
        return platform::ui::DumpVisibleTree();
    }
};

TEST_F(GameInterface, ThePlayerTapsThroughTheMenusAndTheDumpFollows)
{
    ASSERT_EQ(FlowState(), "Main");
    c->Resolve<game::GameSystem>()->Pause();
    game->app->RunFrames(70, 1.0f / 60.0f); // the money count ends within a second

    // 1: the top bar and the main menu over the city, nothing stacked.
    std::string dump = DumpAfterAction();
    std::string header = Block(dump, "Header");
    ASSERT_EQ(header.rfind("canvas Header layer=UI order=99\n", 0), 0u) << dump;
    auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
    EXPECT_EQ(LabelUnder(header, "MoneyWidget"), meta::Formats::ToNumberFormat(currencies->Money()->GetAmount()));
    EXPECT_EQ(LabelUnder(header, "GemsWidget"), "50");
    EXPECT_EQ(header.find("TechWidget"), std::string::npos);
    const std::string main = Block(dump, "MainMenu");
    EXPECT_NE(main.find("menu(visible focus sort=10)"), std::string::npos) << dump;
    for (const char* button : {"MainStationButton", "ShopButton", "WorkshopButton", "CardsButton", "QuestsButton",
                               "SettingsButton", "GameServiceButton"})
        EXPECT_NE(main.find(std::string("  ") + button + " ["), std::string::npos) << button << "\n" << main;
    for (const char* hidden : {"LabButton", "PrestigeButton"})
        EXPECT_EQ(main.find(std::string("  ") + hidden + " ["), std::string::npos) << "no tech, no prestige yet\n" << main;
    const size_t station = main.find("  MainStationButton [");
    ASSERT_NE(station, std::string::npos) << main;
    const std::string stationButton = main.substr(station, main.find("  ShopButton [") - station);
    EXPECT_NE(stationButton.find("Label ["), std::string::npos) << main;
    EXPECT_NE(stationButton.find("text=\"1\""), std::string::npos) << "the first district's station\n" << main;
    size_t alerts = 0;
    for (size_t at = main.find("alert("); at != std::string::npos; at = main.find("alert(", at + 1)) ++alerts;
    EXPECT_EQ(alerts, 3u) << "the station, workshop and quests badges; lab and prestige are hidden\n" << main;
    EXPECT_TRUE(Block(dump, "MenusBackground").empty());
    EXPECT_EQ(ui->CurrentMenuInStack(), nullptr);
    const std::vector<std::string> firstCanvases = Canvases(dump);

    // 2: the settings open over the main menu, the bar above them.
    auto* clip = ui->_audioSource.get();
    const int plays = clip ? clip->playCount() : 0;
    driver->Tap("SettingsButton");
    dump = DumpAfterAction();
    const auto order = Canvases(dump);
    const std::vector<std::string> top(order.begin(), order.begin() + std::min<size_t>(order.size(), 4));
    EXPECT_EQ(top, (std::vector<std::string>{"Header", "SettingsMenu", "MenusBackground", "MainMenu"})) << dump;
    EXPECT_EQ(Block(dump, "Header").rfind("canvas Header layer=UI order=101\n", 0), 0u) << dump;
    EXPECT_NE(Block(dump, "SettingsMenu").find("menu(visible focus sort=100)"), std::string::npos) << dump;
    EXPECT_EQ(Count(gameFlow.events, "MENU_OPEN"), 1);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->playCount(), plays + 1);

    // 3: the back key closes them.
    driver->KeyDown(platform::engine::KeyCode::Escape);
    dump = DumpAfterAction();
    EXPECT_TRUE(Block(dump, "SettingsMenu").empty()) << dump;
    EXPECT_EQ(Block(dump, "Header").rfind("canvas Header layer=UI order=99\n", 0), 0u) << dump;
    EXPECT_EQ(Count(gameFlow.events, "LAST_MENU_CLOSED"), 1);

    // 4: the gems button opens the shop once.
    driver->Tap("GemsShopButton");
    dump = DumpAfterAction();
    driver->Tap("GemsShopButton");
    const std::string twice = DumpAfterAction();
    EXPECT_NE(Block(dump, "ShopMenu").find("menu(visible focus sort=100)"), std::string::npos) << dump;
    EXPECT_EQ(Block(twice, "ShopMenu"), Block(dump, "ShopMenu"));

    // 5: a message over the shop; the back key leaves it up.
    int answered = 0;
    ui->messagePopupController->Show([&] { ++answered; });
    dump = DumpAfterAction();
    EXPECT_NE(Block(dump, "MessagePopup").find("menu(visible focus sort=101)"), std::string::npos) << dump;
    EXPECT_NE(Block(dump, "ShopMenu").find("menu(visible sort=100)"), std::string::npos) << dump;
    driver->KeyDown(platform::engine::KeyCode::Escape);
    EXPECT_EQ(Block(DumpAfterAction(), "MessagePopup"), Block(dump, "MessagePopup"));

    // 6: its OK closes it and answers once, after the hide; the shop has the focus again.
    const int lastClosed = Count(gameFlow.events, "LAST_MENU_CLOSED");
    driver->Tap("MessageOkButton");
    EXPECT_EQ(answered, 0);
    dump = DumpAfterAction();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(Block(dump, "MessagePopup").empty()) << dump;
    EXPECT_NE(Block(dump, "ShopMenu").find("menu(visible focus sort=100)"), std::string::npos) << dump;
    EXPECT_EQ(Count(gameFlow.events, "LAST_MENU_CLOSED"), lastClosed);

    // 7: the shop's close, then the back key over the bare city: the quit question.
    driver->Tap("CloseButton");
    DumpAfterAction();
    driver->KeyDown(platform::engine::KeyCode::Escape);
    dump = DumpAfterAction();
    const std::string question = Block(dump, "BinaryChoicePopup");
    EXPECT_NE(question.find("menu(visible focus sort=100)"), std::string::npos) << dump;
    auto* texts = platform::localization::Localization::Shared();
    ASSERT_NE(texts, nullptr);
    for (const char* key : {"UI_WARNING_LIGHT", "UI_QUIT_DESC", "UI_YES"})
        EXPECT_NE(question.find("text=\"" + texts->Get(key, "UI") + "\""), std::string::npos) << key << "\n" << question;
    EXPECT_NE(question.find("  CancelButton ["), std::string::npos) << question;

    // 8: no: back to the city, and the game goes on.
    driver->Tap("CancelButton");
    dump = DumpAfterAction();
    EXPECT_TRUE(Block(dump, "BinaryChoicePopup").empty()) << dump;
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_FALSE(game->app->HasQuit());

    // 9: a rewarded video through the profits screen starts the income-doubling timer.
    auto videos = c->Resolve<meta::video::Primary::IVideoService>();
    auto profits = c->Resolve<meta::video::Secondary::IVideoProfitsService>();
    auto perSecond = c->Resolve<game::currencies::IMoneyPerSecondService>();
    const double incomeBefore = perSecond->MoneyPerSecond();
    auto analytics = platform::sdk::GameAnalyticsClient::Shared();
    analytics->Log().Clear();
    // The main screen keeps its video-profits button hidden until that widget is built, so the test
    // sends the event the button will send.
    c->Resolve<ui::FireUISystem>()->UiFlow()->SendEvent("VIDEO_PROFITS_BUTTON_CLICKED");
    DumpAfterAction();
    EXPECT_EQ(FlowState(), "VideoProfitsOpen");
    driver->Tap("VideoButton");
    game->app->RunFrames(35 * 60, 1.0f / 60.0f);
    EXPECT_EQ(videos->TotalVideosWatched(), 1);
    EXPECT_EQ(game->app->Prefs().GetInt("TOTAL_VIDEOS_WATCHED"), 1);
    EXPECT_GE(profits->GetProfitsRemainingTime(), 1790.0f);
    EXPECT_LE(profits->GetProfitsRemainingTime(), 1800.0f);
    EXPECT_FLOAT_EQ(profits->GetProfitsBonus(), 1.0f);
    EXPECT_GT(perSecond->MoneyPerSecond(), incomeBefore) << "the bonus is in the income";
    int saw = 0;
    std::string sent;
    for (const std::string& line : analytics->Log().Calls()) {
        sent += line + "\n";
        if (line.find("Saw:LocalAdNetwork:X2") != std::string::npos) ++saw;
    }
    EXPECT_EQ(saw, 1) << sent;
    driver->Tap("CloseButton");
    DumpAfterAction();
    ASSERT_EQ(FlowState(), "Main");

    // 10: money for the nearest station's next level lights its badge, and the bar counts up to it.
    c->Resolve<game::GameSystem>()->Pause();
    double price = 0.0;
    c->Resolve<game::stations::IFireStationsSystem>()->Any([&](const game::stations::FireStationController& station) {
        if (const auto* generator = station.MainGenerator(); generator && generator->GeneratorCalculator())
            price = std::max(price, generator->GeneratorCalculator()->GetCost(generator->Level() + 1));
        return false;
    });
    ASSERT_GT(price, 0.0);
    auto* fx = ui->Header()->_moneyWidget->_fx.get();
    ASSERT_NE(fx, nullptr);
    const int effects = fx->playCount();
    currencies->Money()->AddAmount(price, "Test", "Badge", "Test");
    game->app->Step(1.0f / 60.0f);
    game->app->RunFrames(66, 1.0f / 60.0f);
    dump = platform::ui::DumpVisibleTree();
    const std::string menu = Block(dump, "MainMenu");
    const size_t badge = menu.find("  StationAlert [");
    ASSERT_NE(badge, std::string::npos) << menu;
    const std::string badgeLine = menu.substr(badge, menu.find('\n', badge) - badge);
    EXPECT_NE(badgeLine.find("alert(visible)"), std::string::npos) << badgeLine;
    auto* calculator = platform::engine::GameObject::Find("StationAlert")->GetComponentInChildren<ui::FireStationAlertsCalculator>();
    ASSERT_NE(calculator, nullptr);
    const int count = calculator->CalculateNumberOfAlerts();
    EXPECT_GE(count, 1);
    const size_t label = menu.find("text=\"", badge);
    ASSERT_NE(label, std::string::npos);
    EXPECT_EQ(menu.substr(label + 6, menu.find('"', label + 6) - label - 6), count > 9 ? "+9" : std::to_string(count))
        << menu.substr(badge, 400);
    EXPECT_EQ(LabelUnder(Block(dump, "Header"), "MoneyWidget"),
              meta::Formats::ToNumberFormat(currencies->Money()->GetAmount()));
    EXPECT_EQ(fx->playCount(), effects + 1) << "one rise, one effect";

    // 11: saved 1,000 s before the clock, the next boot welcomes the player back first.
    // Only a running game saves at the quit.
    c->Resolve<game::GameSystem>()->Resume();
    auto clock = c->Resolve<server::ServerTimeController>();
    clock->SetServerReferenceTime(clock->Time() - 1000);
    Quit();
    Boot("WelcomeBack");
    // The boot's splash fades out over the first screen; the dumps are of what it leaves.
    for (int i = 0; i < 600 && !Block(platform::ui::DumpVisibleTree(), "Splash").empty(); ++i)
        game->app->Step(1.0f / 60.0f);
    ASSERT_EQ(FlowState(), "WelcomeBack");
    dump = DumpAfterAction();
    EXPECT_NE(Block(dump, "WelcomeBackMenu").find("menu(visible focus sort=100)"), std::string::npos) << dump;
    driver->Tap("ContinueButton");
    dump = DumpAfterAction();
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_EQ(Canvases(dump), firstCanvases) << dump;
    EXPECT_EQ(Block(dump, "Header").rfind("canvas Header layer=UI order=99\n", 0), 0u) << dump;
    EXPECT_NE(Block(dump, "MainMenu").find("menu(visible focus sort=10)"), std::string::npos) << dump;
    EXPECT_EQ(ui->CurrentMenuInStack(), nullptr);
}

} // namespace
