// The welcome-back screen on its own: its figures and colours, and the rule of one multiplier per filling
// whatever the player presses, held or while the other is pending.
#include "game/away/AwayService.h"
#include "game/away/AwaySimulationResult.h"
#include "game/models/StatisticConstants.h"
#include "kernel/utils/ColorLibrary.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/formats/Formats.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "tests/ui/header_Support.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/welcomeback/WelcomeBackMenu.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

class FixedLimit final : public game::IAwayTimeService {
public:
    // In seconds: 7200 is the "2h" in the texts the tests expect. A change here has to be matched
    // there.
    std::int32_t limit = 7200;
    std::int32_t GetCurrentTime() const override { return 0; }
    std::int32_t CalculateTimeAwayStartTime() const override { return 0; }
    std::int32_t CalculateTimeAwayLimit() const override { return limit; }
    bool HasUnlimitedTime() const override { return false; }
};

// Spends as the gems controller does, and counts the spends.
class CountingWallet final : public game::premium::IPremiumCurrencyController {
public:
    // Enough for exactly two triplings: the tests show one taking 50 down to 25, and a second
    // leaves 0.
    std::int32_t gems = 50;
    int spends = 0;
    std::string CurrencyType() const override { return "gems"; }
    bool CanAffordPremiumPrice(std::int32_t price) const override { return price <= gems; }
    std::int32_t GetPremiumAmount() const override { return gems; }
    // Does not check the price against the balance, so a spend that should have been held back
    // still shows in the count and may take gems below zero.
    void SpendPremiumCurrency(std::int32_t price) override
    {
        ++spends;
        gems -= price;
    }
};

class WelcomeBackScreen : public frameworktest::FrameworkFixture {
protected:
    // Builds the screen by hand in a fixed order: the interface and its popups, then the labels,
    // buttons and services, then Initialize and SubscribeToEvents, and at last the show.
    // Initialize comes after the assignments so that it finds the fields filled.
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        face->WithChoicePopup();
        face->WithLoadingPopup();
        screen = face->Menu<ui::WelcomeBackMenu>("WelcomeBackMenu");
        auto* at = screen->transform();
        using gameuitest::MiniInterface;
        screen->_moneyLabel = MiniInterface::Label("MoneyLabel", at);
        screen->_firesLabel = MiniInterface::Label("FiresLabel", at);
        screen->_timeLimitLabel = MiniInterface::Label("TimeLimitLabel", at);
        screen->_timeLimitDescLabel = MiniInterface::Label("TimeLimitDescLabel", at);
        screen->_x2Button = platform::engine::GameObject::Create("X2Button", at)->AddComponent<ui::VideoButton>();
        x3 = platform::engine::GameObject::Create("X3Button", at)->AddComponent<ui::BuyButton>();
        // The button and the screen get the same wallet, so both judge and spend from one balance.
        x3->_premiumCurrencyController = wallet;
        screen->_x3Button = x3;
        screen->_continueButton = MiniInterface::Button("ContinueButton", at);
        auto* tab = platform::engine::GameObject::Create("MultiplierAppliedTab", at);
        screen->_multiplierAppliedTab = tab->AddComponent<platform::ui::CanvasGroup>();
        screen->_multiplierAppliedLabel = MiniInterface::Label("MultiplierAppliedLabel", tab->transform());
        screen->_gems = wallet;
        screen->_awayTimeService = limit;
        auto colours = std::make_shared<kernel::ColorLibrary>();
        // The description test compares colours exactly, so its green and red must use these same
        // numbers.
        colours->colors = {{"orna_green", {0.3f, 0.75f, 0.3f, 1.0f}}, {"orna_red", {0.85f, 0.25f, 0.2f, 1.0f}}};
        screen->_colorLibrary = colours;
        screen->Initialize();
        screen->SubscribeToEvents();
        face->system->ShowMenu(screen);
        // Steps the show forward before a test body starts to press buttons.
        Frames(8);
    }
    void TearDown() override
    {
        // screen is a plain pointer, so it is used for the last time here, before the interface
        // goes; the base fixture is torn down after both.
        screen->UnSubscribeToEvents();
        face.reset();
        FrameworkFixture::TearDown();
    }

    // Builds the result the screen is filled from. With fires left at 0 no delta is added at all,
    // rather than a delta of zero.
    static std::shared_ptr<game::AwaySimulationResult> Away(double money, std::int32_t seconds, std::int32_t fires = 0)
    {
        auto result = std::make_shared<game::AwaySimulationResult>();
        result->SetMoneyGenerated(money);
        result->SetGameTimeElapsed(seconds);
        if (fires) result->AddAmountDelta(game::StatisticConstants::GlobalFiresDown, fires);
        return result;
    }
    bool Shown(const platform::engine::Component* c) const { return c->gameObject()->activeSelf(); }
    // The loading popup's show runs the spend once it is up; the screen hears of the success from the
    // premium listener, here as the listener would, after the popup has gone.
    void SettleSpend(bool succeeded)
    {
        // Lets the popup come up, and with it the spend, before it is hidden again.
        Frames(10);
        // The callback is appended to the hide's sequence, so the success arrives after the popup
        // has gone. On failure the screen hears nothing but the popup's going.
        face->system->loadingPopupController->HideMenu().AppendCallback([this, succeeded] {
            if (succeeded) screen->OnGemsSpendSuccess();
        });
        Frames(10);
        // The game ticks the interface root every frame; nothing does here.
        face->system->Tick(0.05f);
    }

    // Created with the fixture, before SetUp hands them out; a test can change gems or limit later
    // and the screen sees the new value through the shared object.
    std::shared_ptr<CountingWallet> wallet = std::make_shared<CountingWallet>();
    std::shared_ptr<FixedLimit> limit = std::make_shared<FixedLimit>();
    std::unique_ptr<gameuitest::MiniInterface> face;
    ui::WelcomeBackMenu* screen = nullptr;
    ui::BuyButton* x3 = nullptr;
};

TEST_F(WelcomeBackScreen, TheDescriptionSaysWhetherTheTimeAwayWasCutAndColoursIt)
{
    const glm::vec4 green(0.3f, 0.75f, 0.3f, 1.0f), red(0.85f, 0.25f, 0.2f, 1.0f);
    struct Case {
        std::int32_t away;
        std::string description;
        glm::vec4 colour;
    };
    // 375 s is 6 x 60 + 15, below the limit and green. 7200 s equals the limit and already counts
    // as cut, so the boundary belongs to the red side. 30 days are 720 hours, shown in hours and
    // not in days.
    for (const Case& c : {Case{375, "You were away for 6m 15s", green},
                          Case{7200, "You were away for 2h; only 2h counted", red},
                          Case{30 * 24 * 3600, "You were away for 720h; only 2h counted", red}}) {
        SCOPED_TRACE(c.away);
        screen->SetData(Away(1234, c.away, 3));
        EXPECT_EQ(screen->_moneyLabel->text, meta::Formats::ToNumberFormat(1234.0));
        EXPECT_EQ(screen->_firesLabel->text, "3");
        EXPECT_EQ(screen->_timeLimitLabel->text, "Counted time away: up to 2h");
        EXPECT_EQ(screen->_timeLimitDescLabel->text, c.description);
        EXPECT_EQ(screen->_timeLimitDescLabel->color, c.colour);
    }
}

TEST_F(WelcomeBackScreen, AColourTheLibraryLacksIsItsDefaultWithOneWarning)
{
    // An empty library with just a default: 60 s away is under the limit, so the screen asks for
    // "orna_green" and does not find it.
    auto colours = std::make_shared<kernel::ColorLibrary>();
    colours->defaultColor = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    screen->_colorLibrary = colours;
    screen->SetData(Away(10, 60));
    // Asks for the missing colour a second time; the warning must not be repeated.
    screen->Refresh();
    EXPECT_EQ(screen->_timeLimitDescLabel->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    int warnings = 0;
    for (const auto& line : log->Texts(platform::engine::LogLevel::Warning))
        if (line.find("\"orna_green\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(WelcomeBackScreen, AHeldTripleSpendsOnceAndTriplesOnce)
{
    screen->SetData(Away(100, 60));
    ASSERT_TRUE(x3->Interactable());
    // The one press that may count. The two repeats below fall before the popup has settled and
    // before the success is reported, and must be dropped while the spend is pending.
    x3->onClick.Invoke();
    Frames(2);
    // The held button repeats while the popup comes up and while the server answers.
    x3->onClick.Invoke();
    Frames(10);
    x3->onClick.Invoke();
    SettleSpend(true);
    // One spend takes 50 gems to 25, and 100 x 3 gives 300; a second pass would show as 2 spends,
    // 0 gems or an income of 900.
    EXPECT_EQ(wallet->spends, 1);
    EXPECT_EQ(wallet->gems, 25);
    EXPECT_DOUBLE_EQ(screen->IncomeAmount, 300.0);
    EXPECT_EQ(screen->AppliedMultiplier(), 3);
    EXPECT_FALSE(Shown(screen->_x2Button.get()));
    EXPECT_FALSE(Shown(x3));
    Frames(10);
    EXPECT_TRUE(Shown(screen->_multiplierAppliedTab.get()));
    EXPECT_EQ(screen->_multiplierAppliedLabel->text, texts->Get("UI_WELCOME_X3_APPLIED", "UI"));
    EXPECT_EQ(screen->_moneyLabel->text, "300");
    // A late repeat after the success, and a video that ends anyway, change nothing.
    x3->onClick.Invoke();
    // Raised directly, as if a video had ended after the tripling. Doubling now would turn 300
    // into 600.
    screen->_x2Button->onVideoWatched.Invoke();
    Frames(10);
    EXPECT_EQ(wallet->spends, 1);
    EXPECT_DOUBLE_EQ(screen->IncomeAmount, 300.0);
}

TEST_F(WelcomeBackScreen, TheTripleDoesNothingWhileAVideoIsOutAndTheVideoThenDoublesOnce)
{
    screen->SetData(Away(100, 60));
    // The click alone marks the video as pending; its end is played by raising onVideoWatched by
    // hand.
    screen->_x2Button->onClick.Invoke();
    EXPECT_TRUE(screen->IsVideoPending());
    x3->onClick.Invoke();
    Frames(10);
    EXPECT_EQ(wallet->spends, 0);
    // The press is dropped before the loading popup is opened, not merely before the spend.
    EXPECT_FALSE(face->system->loadingPopupController->IsVisible());
    screen->_x2Button->onVideoWatched.Invoke();
    // The second report must be ignored: 100 becomes 200, not 400.
    screen->_x2Button->onVideoWatched.Invoke();
    EXPECT_DOUBLE_EQ(screen->IncomeAmount, 200.0);
    EXPECT_EQ(screen->AppliedMultiplier(), 2);
    Frames(10);
    EXPECT_EQ(screen->_multiplierAppliedLabel->text, texts->Get("UI_WELCOME_X2_APPLIED", "UI"));
    x3->onClick.Invoke();
    Frames(10);
    EXPECT_EQ(wallet->spends, 0);
    // A new filling offers both again.
    screen->SetData(Away(50, 60));
    EXPECT_TRUE(Shown(x3));
    EXPECT_TRUE(Shown(screen->_x2Button.get()));
    EXPECT_FALSE(Shown(screen->_multiplierAppliedTab.get()));
    EXPECT_DOUBLE_EQ(screen->IncomeAmount, 50.0);
}

TEST_F(WelcomeBackScreen, ACancelledVideoOrAFailedSpendLeavesBothUsableAndTheAmountAlone)
{
    screen->SetData(Away(100, 60));
    screen->_x2Button->onClick.Invoke();
    // Cancelling must clear the pending mark, or the tripling below would be refused.
    screen->_x2Button->onVideoCanceled.Invoke();
    EXPECT_FALSE(screen->IsVideoPending());
    // The failed spend: the popup goes and the screen has the focus back.
    x3->onClick.Invoke();
    // No success is reported, so the pending mark has to be cleared by the popup's going alone.
    SettleSpend(false);
    EXPECT_FALSE(screen->IsGemsSpendPending());
    EXPECT_DOUBLE_EQ(screen->IncomeAmount, 100.0);
    EXPECT_TRUE(Shown(x3));
    EXPECT_TRUE(Shown(screen->_x2Button.get()));
    // And the tripling can be asked again.
    x3->onClick.Invoke();
    SettleSpend(true);
    // The wallet counts the failed attempt too, hence 2 spends, yet the income is tripled once:
    // 100 to 300.
    EXPECT_EQ(wallet->spends, 2);
    EXPECT_DOUBLE_EQ(screen->IncomeAmount, 300.0);
}

TEST_F(WelcomeBackScreen, GemsAreJudgedWhenTheScreenIsFilledAndTheBackKeyDoesNothing)
{
    // Less than the 25 a tripling costs. Affordability is decided in SetData, so raising the
    // balance to 100 afterwards leaves the button off until the next filling.
    wallet->gems = 10;
    screen->SetData(Away(100, 60));
    EXPECT_FALSE(x3->Interactable());
    wallet->gems = 100;
    Frames(10);
    EXPECT_FALSE(x3->Interactable()) << "gems gained while the screen is up do not enable it";
    // Drops events sent while the screen was being set up, so that the list shows the back key's
    // effect alone.
    face->flow.events.clear();
    screen->OnAndroidBackButtonClicked();
    EXPECT_TRUE(face->flow.events.empty());
    EXPECT_TRUE(screen->IsVisible());
}

} // namespace
