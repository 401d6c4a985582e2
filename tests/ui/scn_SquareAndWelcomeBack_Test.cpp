// The booted game's square and welcome-back screens, driven as a player would: a tap on an emptied
// building opens its square with the camera on it, the arrows step, the close gives the zoom back (also
// when the flow takes the screen away); after time away the welcome-back screen pays exactly once,
// however often the game saves before Continue.
#include "game/GameSystem.h"
#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/IGeneratorController.h"
#include "game/premium/IPremiumCurrencyController.h"
#include "game/away/IAwaySimulationResult.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "kernel/fsm/IFsm.h"
#include "kernel/utils/ColorLibrary.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "meta/formats/Formats.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "scene/ICameraService.h"
#include "scene/buildings/BuildingView.h"
#include "server/UserModel.h"
#include "server/login/ServerTimeController.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <string>

namespace {

using scntest::Block;

class SquareAndWelcomeBack : public scntest::InterfaceScenario {
protected:
    SquareAndWelcomeBack() : InterfaceScenario("scn_square_welcome") {}

    void Run(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    double Money() const { return c->Resolve<game::currencies::ICurrenciesService>()->Money()->GetAmount(); }
    std::shared_ptr<scene::ICameraService> Camera() const { return c->Resolve<scene::ICameraService>(); }
    std::shared_ptr<game::squares::SquareController> Square(int number) const
    {
        return c->Resolve<game::squares::ISquaresSystem>()->Find(1, number);
    }

    // Taps the building where the player sees it, until its money and parts are collected and the tap
    // opens the square screen (at most three taps).
    void TapBuilding(const std::string& id)
    {
        auto building = c->Resolve<game::buildings::IBuildingsSystem>()->Find(id);
        ASSERT_TRUE(building) << id;
        auto* view = dynamic_cast<platform::engine::Component*>(building->BaseView());
        ASSERT_TRUE(view && view->transform()) << id;
        const glm::vec3 at = view->transform()->position();
        // The headless interface lays every city marker out over the whole screen, so the next square's
        // build button would sit under a building's tap and buy it; a player sees it over its own square.
        std::vector<platform::engine::GameObject*> markers;
        while (auto* button = platform::engine::GameObject::Find("BuildButton")) {
            button->SetActive(false);
            markers.push_back(button);
        }
        for (int i = 0; i < 3 && FlowState() != "Square"; ++i) {
            Camera()->FocusOnPoint(at);
            Run(0.1f);
            driver->PressAt(Camera()->CalculateScreenPoint(at));
            game->app->Step(1.0f / 60.0f);
            driver->Release();
            Run(0.6f);
        }
        for (auto* button : markers) button->SetActive(true);
        ASSERT_EQ(FlowState(), "Square") << platform::ui::DumpVisibleTree();
    }
    std::string SquareBlock() const { return Block(platform::ui::DumpVisibleTree(), "SquareMenu"); }
    static bool Has(const std::string& block, const std::string& name)
    {
        return block.find("  " + name + " [") != std::string::npos;
    }

    // Back to the main screen after time away: saved `seconds` before the clock, then booted again.
    void ComeBackAfter(int seconds)
    {
        auto clock = c->Resolve<server::ServerTimeController>();
        clock->SetServerReferenceTime(clock->Time() - seconds);
        Quit();
        Boot("WelcomeBack");
        ASSERT_EQ(FlowState(), "WelcomeBack");
        Run(0.5f);
        welcome = c->Resolve<ui::WelcomeBackMenuController>();
        ASSERT_TRUE(welcome->IsShown());
    }
    // Price buttons click while held, on the frames between the press and the release.
    void Hold(const std::string& name, float seconds)
    {
        driver->Press(name);
        Run(seconds);
        driver->Release();
        game->app->Step(1.0f / 60.0f);
    }
    void LoseFocus() { c->Resolve<game::GameSystem>()->OnApplicationFocus(false); }
    void TapX3AndSettle()
    {
        // Held for a second: the repeats while the popup comes up spend nothing more.
        Hold("WelcomeBackMenu/X3Button", 1.0f);
        // The built-in server answers on its own thread, in real time.
        for (int i = 0; i < 2000 && ui->loadingPopupController->IsVisible(); ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Run(0.5f);
    }

    std::shared_ptr<ui::WelcomeBackMenuController> welcome;
};

TEST_F(SquareAndWelcomeBack, ATapOnAnEmptyBuildingOpensItsSquareAndTheArrowsAndCloseFollowTheDistrict)
{
    ASSERT_EQ(FlowState(), "Main");
    auto squares = c->Resolve<ui::SquareMenuController>();
    auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
    money->AddAmount(1e9, "TEST", "TEST", "");
    Square(2)->Progress()->Unlock();
    ASSERT_TRUE(Square(2)->Progress()->IsUnlocked());
    const float zoom = Camera()->ZoomFactor();

    TapBuilding("d1_s01_b1");
    ASSERT_TRUE(squares->Square());
    EXPECT_EQ(squares->Square()->Id(), "D01_S01");
    Run(0.5f);
    EXPECT_NEAR(Camera()->ZoomFactor(), 0.3f, 1e-3f) << "the square's camera point";
    std::string block = SquareBlock();
    EXPECT_NE(block.find("square(D01_S01)"), std::string::npos) << block;
    EXPECT_NE(block.find("text=\"District 1 · Square 1\""), std::string::npos) << block;
    EXPECT_FALSE(Has(block, "PreviousSquareButton")) << block;
    EXPECT_TRUE(Has(block, "NextSquareButton")) << block;
    EXPECT_TRUE(Has(block, "UnlockedContent")) << block;
    EXPECT_FALSE(Has(block, "LockedContent")) << block;

    // The upgrade pays through the real economy.
    const int level = Square(1)->Progress()->Level();
    Hold("SquareMenu/UpgradeButton", 1.0f / 60.0f);
    Run(0.2f);
    EXPECT_EQ(Square(1)->Progress()->Level(), level + 1);
    EXPECT_NE(SquareBlock().find("Level [") , std::string::npos);

    // Square 2 of two unlocked: only the previous arrow; square 3 is locked and not reached.
    driver->Tap("SquareMenu/NextSquareButton");
    Run(0.5f);
    ASSERT_TRUE(squares->Square());
    EXPECT_EQ(squares->Square()->Id(), "D01_S02");
    block = SquareBlock();
    EXPECT_TRUE(Has(block, "PreviousSquareButton")) << block;
    EXPECT_FALSE(Has(block, "NextSquareButton")) << block;

    // Unlocking square 3 while the screen is up extends the list from the next filling on.
    auto third = Square(3);
    third->Progress()->Unlock();
    squares->OnSquareUnlocked(*third);
    EXPECT_EQ(squares->UnlockedDistrictSquares().size(), 3u);
    driver->Tap("SquareMenu/PreviousSquareButton");
    Run(0.2f);
    driver->Tap("SquareMenu/NextSquareButton");
    Run(0.5f);
    EXPECT_TRUE(Has(SquareBlock(), "NextSquareButton")) << SquareBlock();

    // A tap on the city around the panel closes the screen: the camera comes back with the zoom of the
    // moment the screen opened.
    driver->Tap("SquareMenu/BackgroundButton");
    Run(0.6f);
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_FALSE(squares->Square());
    EXPECT_TRUE(squares->UnlockedDistrictSquares().empty());
    EXPECT_NEAR(Camera()->ZoomFactor(), zoom, 1e-3f);
    EXPECT_TRUE(SquareBlock().empty());
}

// The block of the object `name` under the screen: its line and the deeper lines after it.
std::string Under(const std::string& block, const std::string& name)
{
    const size_t at = block.find("  " + name + " [");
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

TEST_F(SquareAndWelcomeBack, ALockedNeighbourShowsItsPriceAndTheMaxLevelItsTab)
{
    auto squares = c->Resolve<ui::SquareMenuController>();
    c->Resolve<game::currencies::ICurrenciesService>()->Money()->AddAmount(1e12, "TEST", "TEST", "");
    // Squares 1 and 3 unlocked: from square 1 the next arrow finds square 2, still locked.
    Square(3)->Progress()->Unlock();
    TapBuilding("d1_s01_b1");
    std::string block = SquareBlock();
    std::string bonus = Under(Under(block, "UnlockedContent"), "BonusWidget");
    EXPECT_NE(bonus.find("  Current ["), std::string::npos) << bonus;
    EXPECT_NE(bonus.find("  Next ["), std::string::npos) << bonus;
    driver->Tap("SquareMenu/NextSquareButton");
    Run(0.5f);
    ASSERT_EQ(squares->Square()->Id(), "D01_S02");
    block = SquareBlock();
    EXPECT_NE(block.find("text=\"District 1 · Square 2\""), std::string::npos) << block;
    EXPECT_TRUE(Under(block, "UnlockedContent").empty()) << block;
    const std::string locked = Under(block, "LockedContent");
    ASSERT_FALSE(locked.empty()) << block;
    bonus = Under(locked, "BonusWidget");
    EXPECT_EQ(bonus.find("  Current ["), std::string::npos) << "a locked square earns nothing yet\n" << bonus;
    EXPECT_NE(bonus.find("  Next ["), std::string::npos) << bonus;
    const std::string price = meta::Formats::ToNumberFormat(Square(2)->Progress()->UnlockCost());
    EXPECT_NE(Under(locked, "UnlockButton").find("text=\"" + price + "\""), std::string::npos) << locked;

    // Bought from the screen: the list grows to three and the card turns.
    Hold("SquareMenu/UnlockButton", 1.0f / 60.0f);
    Run(0.2f);
    EXPECT_TRUE(Square(2)->Progress()->IsUnlocked());
    EXPECT_EQ(squares->UnlockedDistrictSquares().size(), 3u);
    EXPECT_FALSE(Under(SquareBlock(), "UnlockedContent").empty()) << SquareBlock();
    driver->Tap("SquareMenu/CloseButton");
    Run(0.6f);

    // At the top level the upgrade gives way to the max tab and nothing is next.
    auto* progress = Square(1)->Progress();
    for (int i = 0; i < 5000 && progress->CanLevelUp(); ++i) progress->LevelUp();
    ASSERT_TRUE(progress->Generator()->IsAtMaxLevel());
    TapBuilding("d1_s01_b1");
    const std::string unlocked = Under(SquareBlock(), "UnlockedContent");
    EXPECT_NE(unlocked.find("  MaxTab ["), std::string::npos) << unlocked;
    EXPECT_EQ(unlocked.find("  UpgradeButton ["), std::string::npos) << unlocked;
    EXPECT_EQ(Under(unlocked, "BonusWidget").find("  Next ["), std::string::npos) << unlocked;
}

TEST_F(SquareAndWelcomeBack, TheBarShinesOnceASecondAfterTheLastUpgrade)
{
    c->Resolve<game::currencies::ICurrenciesService>()->Money()->AddAmount(1e9, "TEST", "TEST", "");
    TapBuilding("d1_s01_b1");
    auto* card = c->Resolve<ui::SquareMenuController>()->GetMenu()->InfoWidget();
    ASSERT_TRUE(card);
    auto* content = card->_unlockedContent.get();
    ASSERT_TRUE(content && content->_progressBarWidget && content->_progressBarWidget->_shineFx);
    auto* shine = content->_progressBarWidget->_shineFx.get();
    const int shines = shine->playCount();
    const int level = Square(1)->Progress()->Level();
    Hold("SquareMenu/UpgradeButton", 1.0f / 60.0f);
    Run(0.6f);
    EXPECT_TRUE(content->IsWaitingUpgradeFx());
    // A second upgrade within the second starts the wait again.
    Hold("SquareMenu/UpgradeButton", 1.0f / 60.0f);
    EXPECT_EQ(Square(1)->Progress()->Level(), level + 2);
    Run(0.6f);
    EXPECT_EQ(shine->playCount(), shines) << "not yet: the wait restarted";
    Run(0.6f);
    EXPECT_EQ(shine->playCount(), shines + 1);
    EXPECT_TRUE(content->HasTriggeredUpgradeFx());
    Run(2.0f);
    EXPECT_EQ(shine->playCount(), shines + 1) << "once";
}

TEST_F(SquareAndWelcomeBack, AScreenTheFlowTakesAwayCleansUpSoTheNextOpeningStartsAfresh)
{
    auto squares = c->Resolve<ui::SquareMenuController>();
    c->Resolve<game::currencies::ICurrenciesService>()->Money()->AddAmount(1e9, "TEST", "TEST", "");
    Square(2)->Progress()->Unlock();
    const float zoom = Camera()->ZoomFactor();
    TapBuilding("d1_s01_b1");
    driver->Tap("SquareMenu/NextSquareButton");
    Run(0.5f);
    ASSERT_EQ(squares->Square()->Id(), "D01_S02");

    // A disaster's overlay takes the flow out of the square screen.
    ui->UiFlow()->SendEvent("SHOW_DISASTER_CINEMATIC_MENU");
    Run(0.6f);
    EXPECT_EQ(FlowState(), "DisasterCinematic");
    EXPECT_FALSE(squares->Square());
    EXPECT_TRUE(squares->UnlockedDistrictSquares().empty());
    EXPECT_NEAR(Camera()->ZoomFactor(), zoom, 1e-3f);
    for (const char* event : {"DISASTER_CINEMATIC_FINISHED", "CLOSE_BUTTON_CLICKED"})
        if (FlowState() == "DisasterCinematic") {
            ui->UiFlow()->SendEvent(event);
            Run(0.6f);
        }
    ASSERT_EQ(FlowState(), "Main");
    // The scene's disaster sequence hides its overlay; here nothing runs it.
    for (ui::MenuControllerBase* controller : ui->Controllers())
        if (controller->BaseMenu() && controller->BaseMenu()->MenuName() == "DisasterCinematicMenu") controller->HideMenu();
    Run(1.0f);

    // Opened again on square 2: a fresh list gives the right arrows, and the close the right zoom.
    TapBuilding("d1_s02_b1");
    ASSERT_EQ(squares->Square()->Id(), "D01_S02");
    const std::string block = SquareBlock();
    EXPECT_TRUE(Has(block, "PreviousSquareButton")) << block;
    EXPECT_FALSE(Has(block, "NextSquareButton")) << block;
    driver->Tap("SquareMenu/CloseButton");
    Run(0.6f);
    EXPECT_NEAR(Camera()->ZoomFactor(), zoom, 1e-3f);
}

TEST_F(SquareAndWelcomeBack, SavesBeforeAndAfterTheTriplingPayThreeTimesTheIncomeInAll)
{
    ComeBackAfter(1000);
    const double income = welcome->Income();
    ASSERT_GT(income, 0.0);
    const double before = Money();
    // The city earns a little while the screen is up (the time away's income is 1000 s of it); any amount
    // paid twice would be far more.
    const double slack = income / 10.0;
    const std::string block = Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu");
    EXPECT_NE(block.find("text=\"" + meta::Formats::ToNumberFormat(income) + "\""), std::string::npos) << block;

    LoseFocus();
    EXPECT_DOUBLE_EQ(welcome->PaidAmount(), income);
    EXPECT_NEAR(Money(), before + income, slack) << "the save holds the income";
    EXPECT_TRUE(welcome->IsShown()) << "the screen stays";

    TapX3AndSettle();
    EXPECT_DOUBLE_EQ(welcome->Income(), 3 * income) << platform::ui::DumpVisibleTree();
    EXPECT_EQ(c->Resolve<game::premium::IPremiumCurrencyController>()->GetPremiumAmount(), 25);
    LoseFocus();
    EXPECT_DOUBLE_EQ(welcome->PaidAmount(), 3 * income);
    EXPECT_NEAR(Money(), before + 3 * income, slack);

    driver->Tap("WelcomeBackMenu/ContinueButton");
    Run(3.0f);
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_NEAR(Money(), before + 3 * income, slack) << "nothing left to credit";
    EXPECT_FALSE(welcome->HasResult());
}

TEST_F(SquareAndWelcomeBack, ContinueAfterTheTriplingCreditsWhatNoSavePaid)
{
    ComeBackAfter(1000);
    const double income = welcome->Income();
    const double before = Money();
    TapX3AndSettle();
    ASSERT_DOUBLE_EQ(welcome->Income(), 3 * income);
    EXPECT_NE(Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu").find("MultiplierAppliedLabel"),
              std::string::npos);
    driver->Tap("WelcomeBackMenu/ContinueButton");
    Run(3.0f);
    EXPECT_NEAR(Money(), before + 3 * income, income / 10.0);
    EXPECT_EQ(c->Resolve<game::premium::IPremiumCurrencyController>()->GetPremiumAmount(), 25) << "one spend";
}

TEST_F(SquareAndWelcomeBack, TheManagersShopReturnsToTheScreenUntilContinue)
{
    ComeBackAfter(1000);
    auto* screen = welcome->GetMenu();
    ASSERT_TRUE(screen && screen->Shop());
    const std::string block = Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu");
    ASSERT_NE(block.find("  ManagerWidget ["), std::string::npos) << block;
    EXPECT_EQ(block.find("CloseButton"), std::string::npos) << "no close of its own\n" << block;
    driver->Tap("WelcomeBackMenu/ManagerWidget/ShopButton");
    Run(0.6f);
    ASSERT_EQ(FlowState(), "WelcomeShop");
    EXPECT_EQ(screen->Shop()->CloseFSMEvent(), "BACK_TO_WELCOME_MENU");
    driver->KeyDown(platform::engine::KeyCode::Escape);
    Run(0.6f);
    ASSERT_EQ(FlowState(), "WelcomeBack");
    EXPECT_TRUE(welcome->IsShown());
    // The back key on the screen itself does nothing.
    driver->KeyDown(platform::engine::KeyCode::Escape);
    Run(0.6f);
    EXPECT_EQ(FlowState(), "WelcomeBack");
    driver->Tap("WelcomeBackMenu/ContinueButton");
    Run(0.6f);
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_EQ(screen->Shop()->CloseFSMEvent(), "CLOSE_BUTTON_CLICKED");
}

// 375 s away, within the 2 h limit: the screen's texts, the tripling bought on the built-in server, the
// shop's round trip leaving the screen as it was, and Continue crediting the tripled income.
TEST_F(SquareAndWelcomeBack, ATimeAwayWithinTheLimitIsTripledForGemsOnTheServerAndCreditedOnContinue)
{
    ComeBackAfter(375);
    auto* screen = welcome->GetMenu();
    ASSERT_NE(screen, nullptr);
    const double income = welcome->Income();
    ASSERT_GT(income, 0.0);
    std::string block = Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu");
    EXPECT_NE(block.find("text=\"" + meta::Formats::ToNumberFormat(income) + "\""), std::string::npos) << block;
    EXPECT_NE(block.find("text=\"Counted time away: up to 2h\""), std::string::npos) << block;
    // The boot itself takes a second or two of the real clock on top of the 375 s.
    ASSERT_TRUE(screen->SimulationResult());
    const int away = screen->SimulationResult()->GameTimeElapsed();
    EXPECT_GE(away, 375);
    EXPECT_LE(away, 380);
    EXPECT_EQ(screen->_timeLimitDescLabel->text, "You were away for 6m " + std::to_string(away - 360) + "s");
    EXPECT_EQ(screen->_timeLimitDescLabel->color, c->Resolve<kernel::IColorLibrary>()->GetAssociatedColor("orna_green"));
    EXPECT_TRUE(Has(block, "X2Button") && Has(block, "X3Button")) << block;
    EXPECT_EQ(screen->_x3Button->priceLabel->text, "25");
    auto gems = c->Resolve<game::premium::IPremiumCurrencyController>();
    const std::string user = c->Resolve<server::UserModel>()->id_user;
    auto serverGems = [&] {
        return localserver::UserStore::ResourceAmount(game->server->server->Db(), user, "gems").value_or(-1);
    };
    ASSERT_EQ(gems->GetPremiumAmount(), 50);

    driver->Press("WelcomeBackMenu/X3Button");
    game->app->Step(1.0f / 60.0f);
    driver->Release();
    Run(0.3f);
    EXPECT_NE(Block(platform::ui::DumpVisibleTree(), "LoadingPopup"), "");
    for (int i = 0; i < 2000 && ui->loadingPopupController->IsVisible(); ++i) {
        game->app->Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Run(0.5f);
    const std::string applied = Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu");
    EXPECT_EQ(gems->GetPremiumAmount(), 25);
    EXPECT_EQ(serverGems(), 25);
    EXPECT_EQ(Block(platform::ui::DumpVisibleTree(), "LoadingPopup"), "");
    EXPECT_EQ(screen->_multiplierAppliedLabel->text, platform::localization::Localization::Shared()->Get("UI_WELCOME_X3_APPLIED", "UI"));
    EXPECT_TRUE(Has(applied, "MultiplierAppliedLabel")) << applied;
    EXPECT_FALSE(Has(applied, "X2Button") || Has(applied, "X3Button")) << applied;
    EXPECT_NE(applied.find("text=\"" + meta::Formats::ToNumberFormat(3 * income) + "\""), std::string::npos) << applied;

    driver->Tap("WelcomeBackMenu/ShopButton");
    Run(0.6f);
    ASSERT_EQ(FlowState(), "WelcomeShop");
    driver->Tap("ShopMenu/CloseButton");
    Run(0.6f);
    ASSERT_EQ(FlowState(), "WelcomeBack");
    EXPECT_EQ(Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu"), applied) << "back, unchanged";

    const double before = Money();
    driver->Tap("WelcomeBackMenu/ContinueButton");
    Run(1.1f);
    // A second of play pays a few game minutes of income on top.
    EXPECT_GE(Money(), before + 3 * income);
    EXPECT_LT(Money(), before + 3 * income + income / 10.0);
    EXPECT_EQ(screen->Shop()->CloseFSMEvent(), "CLOSE_BUTTON_CLICKED");
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_NE(Block(platform::ui::DumpVisibleTree(), "MainMenu").find("menu(visible"), std::string::npos);
}

TEST_F(SquareAndWelcomeBack, ATriplingWhoseConnectionClosesShowsTheErrorAndChangesNothing)
{
    ComeBackAfter(375);
    const double income = welcome->Income();
    game->server->server->InjectFault("User/UsePremium",
                                      localserver::Fault::Of(localserver::FaultKind::CloseBeforeReply, 100));
    TapX3AndSettle();
    EXPECT_TRUE(ui->binaryChoicePopupController->IsVisible()) << platform::ui::DumpVisibleTree();
    EXPECT_EQ(c->Resolve<game::premium::IPremiumCurrencyController>()->GetPremiumAmount(), 50);
    EXPECT_DOUBLE_EQ(welcome->Income(), income);
    const std::string block = Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu");
    EXPECT_TRUE(Has(block, "X2Button") && Has(block, "X3Button")) << block;
}

// The doubling through the ad network's stand-in: a rewarded video doubles, one closed before its reward
// at 10 s changes nothing, one closed at 16 s counts as watched, and a failed show (509) changes nothing
// and leaves both offers usable.
TEST_F(SquareAndWelcomeBack, TheDoublingFollowsTheVideoAsTheAdNetworkPlaysIt)
{
    using Outcome = platform::sdk::RewardedVideoNetwork::Outcome;
    struct Case {
        const char* name;
        Outcome outcome;
        float watchSeconds;
        int multiplier;
    };
    const Case cases[] = {{"rewarded", Outcome::Rewarded, 30.0f, 2},
                          {"closed before the reward at 10 s", Outcome::ClosedBeforeReward, 10.0f, 1},
                          {"closed at 16 s", Outcome::ClosedBeforeReward, 16.0f, 2},
                          {"show failed with 509", Outcome::ShowFailed, 30.0f, 1}};
    auto network = platform::sdk::RewardedVideoNetwork::Shared();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        network->SetFill(true);
        network->SetOutcome(k.outcome);
        network->SetWatchSeconds(k.watchSeconds);
        network->SetRewardAtSeconds(std::min(28.0f, k.watchSeconds));
        network->SetFailCode(509);
        ComeBackAfter(1000);
        const double income = welcome->Income();
        ASSERT_GT(income, 0.0);
        Run(2.0f); // the network has a video ready
        driver->Tap("WelcomeBackMenu/X2Button");
        Run(0.1f);
        ASSERT_TRUE(welcome->GetMenu()->IsVideoPending() || k.outcome == Outcome::ShowFailed);
        // The frames run faster than the wall clock the video's length is measured on: the server's clock
        // is moved on by the time the video plays.
        auto clock = c->Resolve<server::ServerTimeController>();
        clock->SetServerReferenceTime(clock->Time() + static_cast<std::int32_t>(k.watchSeconds));
        Run(k.watchSeconds + 2.0f);
        EXPECT_DOUBLE_EQ(welcome->Income(), k.multiplier * income);
        const std::string block = Block(platform::ui::DumpVisibleTree(), "WelcomeBackMenu");
        EXPECT_EQ(Has(block, "X2Button") && Has(block, "X3Button"), k.multiplier == 1) << block;
        EXPECT_FALSE(welcome->GetMenu()->IsVideoPending());
        Quit();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Boot("Main");
    }
    network->SetOutcome(Outcome::Rewarded);
    network->SetWatchSeconds(30.0f);
    network->SetRewardAtSeconds(28.0f);
}

TEST_F(SquareAndWelcomeBack, AQuitWithTheScreenUpKeepsTheIncomeForTheNextRun)
{
    ComeBackAfter(1000);
    const double income = welcome->Income();
    const double before = Money();
    Quit();
    Boot("Main");
    ASSERT_EQ(FlowState(), "Main");
    EXPECT_GE(Money(), before + income);
    EXPECT_LT(Money(), before + 2 * income) << "paid once";
}

} // namespace
