// The booted game's VIP badges and screen and its video-profits button and screen, with the rewarded
// video scripted: a taken gift, a video closed before its reward, and the income doubling.

#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "kernel/KernelSettings.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Contexts.h"
#include "meta/ITimedBonusService.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/formats/Formats.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/vip/FireVip.h"
#include "meta/vip/VipService.h"
#include "meta/IVipService.h"
#include "meta/video/IVideoService.h"
#include <cstdio>
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/videoprofits/VideoProfitsButtonWidget.h"
#include "ui/vip/SmallVipWidgetsController.h"
#include "ui/vip/VipMenu.h"
#include "ui/vip/VipMenuController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using scntest::Block;
using Outcome = platform::sdk::RewardedVideoNetwork::Outcome;

std::string VipLine(const std::string& block, const std::string& name)
{
    const size_t at = block.find(" " + name + " [");
    if (at == std::string::npos) return {};
    const size_t begin = block.rfind('\n', at) + 1;
    return block.substr(begin, block.find('\n', at) - begin);
}

class VipScenario : public scntest::InterfaceScenario {
protected:
    VipScenario() : InterfaceScenario("scn_vip") {}
    void SetUp() override
    {
        auto videos = platform::sdk::RewardedVideoNetwork::Shared();
        videos->SetFill(true);
        videos->SetOutcome(Outcome::Rewarded);
        InterfaceScenario::SetUp();
        // Nobody touches the screen for minutes here: the idle restart would start the visitors over.
        platform::engine::Scene boot = game->app->Scenes().GetSceneByName("Boot");
        auto bootContainer = boot.IsValid() ? platform::di::Contexts::Current().SceneContainer(boot) : nullptr;
        auto settings = bootContainer ? bootContainer->TryResolve<kernel::KernelSettings>() : nullptr;
        ASSERT_NE(settings, nullptr);
        settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
    }
    void TearDown() override
    {
        InterfaceScenario::TearDown();
        platform::sdk::RewardedVideoNetwork::Shared()->SetOutcome(Outcome::Rewarded);
    }
    void Run(float seconds, float step = 1.0f / 60.0f)
    {
        game->app->RunFrames(static_cast<int>(seconds / step + 0.5f), step);
    }
    std::string Dump() { return platform::ui::DumpVisibleTree(); }
    ui::SmallVipWidget* Badge(const char* name) const
    {
        auto* bar = ui->_vipBar.get();
        if (!bar) return nullptr;
        if (std::string(name) == "MoneyVipBadge") return bar->_moneyWidget.get();
        if (std::string(name) == "WaterVipBadge") return bar->_waterWidget.get();
        return bar->_vehicleSpeedWidget.get();
    }
    // Steps the game until the badge is up and has popped in.
    bool StepUntilShown(const char* name, float maxSeconds)
    {
        for (float t = 0.0f; t < maxSeconds; t += 0.1f) {
            game->app->Step(0.1f);
            if (Badge(name) && Badge(name)->IsVisible()) {
                Run(0.5f);
                return true;
            }
        }
        return false;
    }
    double Money() const { return c->Resolve<game::currencies::ICurrenciesService>()->Money()->GetAmount(); }
    std::string VipBlock() { return Block(Dump(), "VipMenu"); }
};

TEST_F(VipScenario, AMoneyGiftIsTakenAfterAVideoAndASpeedVisitorClosedEarlyIsSentAway)
{
    // 1: the money visitor comes after its first delay, its badge in the VIP bar.
    ASSERT_TRUE(StepUntilShown("MoneyVipBadge", 150.0f)) << Dump();
    EXPECT_NE(Dump().find(" MoneyVipBadge ["), std::string::npos) << Dump();
    meta::FireVipController* money = Badge("MoneyVipBadge")->Vip();
    ASSERT_NE(money, nullptr);

    // 2: the badge opens the screen on only the money parts, and goes.
    c->Resolve<game::GameSystem>()->Pause();
    driver->Tap("VipBar/MoneyVipBadge");
    Run(0.6f);
    std::string screen = VipBlock();
    ASSERT_NE(screen.find("menu(visible focus"), std::string::npos) << Dump();
    for (const char* shown : {"MoneyBody", "MoneyHeader", "MoneyLabel", "VideoButton", "DismissButton"})
        EXPECT_NE(VipLine(screen, shown), "") << shown << "\n" << screen;
    for (const char* hidden : {"WaterBody", "WaterHeader", "SpeedBody", "SpeedHeader", "CloseButton"})
        EXPECT_EQ(VipLine(screen, hidden), "") << hidden << "\n" << screen;
    EXPECT_NE(VipLine(screen, "MoneyLabel").find("text=\"" + meta::Formats::ToNumberFormat(money->Value) + "\""),
              std::string::npos)
        << screen;
    EXPECT_FALSE(Badge("MoneyVipBadge")->IsVisible());
    EXPECT_EQ(Dump().find(" MoneyVipBadge ["), std::string::npos);

    // 3: a watched video takes the gift: the screen hides and the money rises by it after the flight.
    const double value = money->Value;
    const double before = Money();
    driver->Tap("VipMenu/VideoButton");
    Run(35.0f);
    EXPECT_TRUE(VipBlock().empty()) << Dump();
    EXPECT_NEAR(Money() - before, value, std::max(1.0, value * 1e-6));
    c->Resolve<game::GameSystem>()->Resume();

    // 4: the speed visitor, its video closed before the reward: sent away, no bonus, and its badge
    // stays down until it is shown again.
    ASSERT_TRUE(StepUntilShown("SpeedVipBadge", 120.0f)) << Dump();
    platform::sdk::RewardedVideoNetwork::Shared()->SetOutcome(Outcome::ClosedBeforeReward);
    driver->Tap("VipBar/SpeedVipBadge");
    Run(0.6f);
    screen = VipBlock();
    for (const char* hidden : {"MoneyBody", "MoneyHeader", "WaterBody", "WaterHeader"})
        EXPECT_EQ(VipLine(screen, hidden), "") << "the last visitor's parts are gone: " << hidden << "\n" << screen;
    meta::FireVipController* speed = Badge("SpeedVipBadge")->Vip();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->Value, std::trunc(speed->Value)) << "whole seconds";
    auto* texts = platform::localization::Localization::Shared();
    const std::string expected =
        fmt::format(fmt::runtime(texts->Get("UI_VIP_INFO_ADRENALINE", "UI")), static_cast<long long>(speed->Value));
    EXPECT_NE(VipLine(screen, "SpeedInfoLabel").find("text=\"" + expected + "\""), std::string::npos) << screen;
    driver->Tap("VipMenu/VideoButton");
    Run(35.0f);
    EXPECT_TRUE(VipBlock().empty()) << Dump();
    EXPECT_FALSE(c->Resolve<meta::ITimedBonusService>()->IsTimedBonusActive(meta::eTimedBonus::SpeedX2));
    EXPECT_FALSE(Badge("SpeedVipBadge")->IsVisible());
    EXPECT_FALSE(speed->Model().IsShown) << "dismissed: it waits for its next delay";
}

TEST_F(VipScenario, TheVideoProfitsButtonWaitsForTheTutorialThenTheScreenDoublesTheIncome)
{
    auto* main = ui->MainMenu();
    ASSERT_NE(main, nullptr);
    auto* button = main->_videoProfitsButton.get();
    ASSERT_NE(button, nullptr);
    auto profits = c->Resolve<meta::video::Secondary::IVideoProfitsService>();
    Run(1.5f);

    // Hidden before the second-vehicle tutorial, even while the doubling runs.
    profits->Load(meta::video::Secondary::VideoProfitsSaveModel{90.0f});
    Run(0.2f);
    EXPECT_EQ(button->CurrentState(), ui::VideoProfitsButtonWidget::State::Hidden);
    EXPECT_EQ(Block(Dump(), "MainMenu").find(" VideoProfitsButton ["), std::string::npos);

    auto tutorials = c->Resolve<meta::tutorials::Secondary::ITutorialProgressService>();
    meta::tutorials::TutorialsPersistentData done = tutorials->GeneratePersistentData();
    done.completedTutorials.push_back("SECOND_VEHICLE");
    tutorials->LoadPersistentData(done);
    Run(0.2f);
    EXPECT_EQ(button->CurrentState(), ui::VideoProfitsButtonWidget::State::VideoActive);
    std::string main_ = Block(Dump(), "MainMenu");
    EXPECT_NE(VipLine(main_, "Countdown").find("text=\""), std::string::npos) << main_;
    // The countdown runs out: Available on the first tick after.
    for (int i = 0; i < 200 * 60 && profits->GetProfitsRemainingTime() > 0.0f; ++i) game->app->Step(1.0f / 60.0f);
    game->app->Step(1.0f / 60.0f);
    EXPECT_EQ(button->CurrentState(), ui::VideoProfitsButtonWidget::State::Available);
    EXPECT_EQ(VipLine(Block(Dump(), "MainMenu"), "Countdown"), "");

    // The screen through the button: x2, six hours, an empty bar.
    platform::engine::LogCapture log;
    driver->Tap("VideoProfitsButton/VideoButtonContainer/VideoButton");
    Run(0.6f);
    EXPECT_EQ(FlowState(), "VideoProfitsOpen");
    std::string screen = Block(Dump(), "VideoProfitsMenu");
    auto* texts = platform::localization::Localization::Shared();
    EXPECT_NE(VipLine(screen, "ProfitPercentage").find("text=\"x2\""), std::string::npos) << screen;
    EXPECT_NE(VipLine(screen, "ProfitTime").find("text=\"6" + texts->Get("CM_HOUR_SHORT", "COMMON") + "\""),
              std::string::npos)
        << screen;
    EXPECT_NE(VipLine(screen, "ProgressBar").find("slider=0.00"), std::string::npos) << screen;

    // A video closed early changes nothing; a watched one adds half an hour and switches the bonus on.
    platform::sdk::RewardedVideoNetwork::Shared()->SetOutcome(Outcome::ClosedBeforeReward);
    driver->Tap("VideoProfitsMenu/VideoButton");
    Run(35.0f);
    EXPECT_FLOAT_EQ(profits->GetProfitsRemainingTime(), 0.0f);
    EXPECT_NE(VipLine(Block(Dump(), "VideoProfitsMenu"), "ProgressBar").find("slider=0.00"), std::string::npos);
    platform::sdk::RewardedVideoNetwork::Shared()->SetOutcome(Outcome::Rewarded);
    driver->Tap("VideoProfitsMenu/VideoButton");
    Run(31.0f);
    EXPECT_FLOAT_EQ(profits->GetProfitsBonus(), 1.0f);
    screen = Block(Dump(), "VideoProfitsMenu");
    const float left = profits->GetProfitsRemainingTime();
    EXPECT_GT(left, 1790.0f);
    EXPECT_NE(VipLine(screen, "ProgressBar").find(fmt::format("slider={:.2f}", left / 21600.0f)), std::string::npos)
        << screen;

    // Near the limit a video fills the bar: the time is capped at six hours.
    profits->Load(meta::video::Secondary::VideoProfitsSaveModel{21000.0f});
    Run(3.0f); // the next video loads, and a game minute refreshes the button
    driver->Tap("VideoProfitsMenu/VideoButton");
    Run(31.0f);
    EXPECT_NEAR(profits->GetProfitsRemainingTime(), profits->GetProfitsLimitTime(), 5.0f) << "capped at the reward";
    EXPECT_NE(VipLine(Block(Dump(), "VideoProfitsMenu"), "ProgressBar").find("slider=1.00"), std::string::npos)
        << Block(Dump(), "VideoProfitsMenu");

    // Its shop button: the screen hides itself, then the shop opens, and no error is logged.
    driver->Tap("VideoProfitsMenu/ShopButton");
    Run(1.0f);
    EXPECT_EQ(FlowState(), "ShopOpen");
    const std::string dump = Dump();
    EXPECT_TRUE(Block(dump, "VideoProfitsMenu").empty()) << dump;
    EXPECT_NE(Block(dump, "ShopMenu").find("menu(visible focus"), std::string::npos) << dump;
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u) << log.Texts(platform::engine::LogLevel::Error)[0];
}

// A visitor of one kind leaves nothing of itself on the screen for the next visitor of another kind: the
// screen's hide puts every body and header away, and the next show brings back only the new one's.
TEST_F(VipScenario, TheScreenHiddenAfterOneVisitorShowsTheNextOnlyItsOwnParts)
{
    auto controller = ui->vipMenuController;
    ASSERT_NE(controller, nullptr);
    ui::VipMenu* screen = controller->GetMenu();
    ASSERT_NE(screen, nullptr);
    auto visitor = [](const char* id, double value) {
        auto record = std::make_shared<meta::FireVipStaticModel>();
        record->id = id;
        auto vip = std::make_unique<meta::FireVipController>(std::make_shared<meta::FireVipModel>(record), nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr);
        vip->Value = value;
        return vip;
    };
    const std::pair<const char*, const platform::engine::Handle<platform::engine::GameObject>*> parts[] = {
        {"MoneyBody", &screen->_money},         {"WaterBody", &screen->_water},
        {"SpeedBody", &screen->_speed},         {"MoneyHeader", &screen->_moneyHeader},
        {"WaterHeader", &screen->_waterHeader}, {"SpeedHeader", &screen->_speedHeader},
    };
    for (const auto& [name, part] : parts) ASSERT_NE(part->get(), nullptr) << name;

    const auto money = visitor("MONEY_VIP", 1234.0);
    screen->SetData(*money);
    controller->ShowMenu();
    Run(0.6f);
    std::string block = VipBlock();
    ASSERT_NE(block.find("menu(visible focus"), std::string::npos) << Dump();
    EXPECT_NE(VipLine(block, "MoneyBody"), "") << block;
    EXPECT_NE(VipLine(block, "MoneyHeader"), "") << block;

    controller->HideMenu();
    Run(0.6f);
    ASSERT_TRUE(VipBlock().empty()) << Dump();
    for (const auto& [name, part] : parts) EXPECT_FALSE(part->get()->activeSelf()) << name << " is put away";

    const auto water = visitor("WATER_VIP", 0.0);
    screen->SetData(*water);
    controller->ShowMenu();
    Run(0.6f);
    block = VipBlock();
    ASSERT_NE(block.find("menu(visible focus"), std::string::npos) << Dump();
    for (const char* shown : {"WaterBody", "WaterHeader"}) EXPECT_NE(VipLine(block, shown), "") << shown << "\n" << block;
    for (const char* hidden : {"MoneyBody", "MoneyHeader", "SpeedBody", "SpeedHeader"})
        EXPECT_EQ(VipLine(block, hidden), "") << hidden << "\n" << block;
    controller->HideMenu();
    Run(0.6f);
}

} // namespace
