/*
 * Tests the prestige menu and its loading screen on hand-built object trees, with fakes for the
 * prestige, its figures and the wallet. A click on the menu's button goes through the controller,
 * which asks for the figures, gives them to the loading screen and only then levels up; hooks in
 * the fakes record that order. The loading screen tests push frames through Seconds and check the
 * labels at given times. MakeMenu or MakeLoadingScreen has to run before a test uses the widgets
 * it builds.
 */
#include "tests/game/eco_Fixture.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"

#include "game/prestige/IPrestigeService.h"
#include "game/prestige/PrestigePorts.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/framework/ShowUpMenuAnimation.h"
#include "ui/prestige/PrestigeLoadingScreen.h"
#include "ui/prestige/PrestigeMenu.h"
#include "ui/prestige/PrestigeMenuController.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using Trace = std::vector<std::string>;

// A prestige whose price, progress and permission the test sets; the level-up is only recorded.
class FakePrestige final : public game::IPrestigeService {
public:
    std::int32_t level = 0;
    // Keyed by the level to be reached: at level 0 the entry {1, 1000.0} asks for a progress of
    // 1000. A level without an entry does not exist, which is how a test puts the player at the
    // last level.
    std::map<std::int32_t, double> costs{{1, 1000.0}};
    double progress = 0.0;
    std::function<void()> onLevelUp;

    std::int32_t Level() const override { return level; }
    float CurrenciesMultiplier() const override { return 1.0f; }
    // With no next level the cost is -1, so a progress of 0 or more passes here. The tests of the
    // last level therefore rely on the menu and controller noticing the missing cost, not on this
    // permission.
    bool CanPrestige() const override { return progress >= GetLevelUpCost(level + 1); }
    void Initialize() override {}
    void Dispose() override {}
    double GetLevelUpCost(std::int32_t l) const override
    {
        auto it = costs.find(l);
        return it == costs.end() ? -1.0 : it->second;
    }
    double GetProgressMinimunValueRequired(std::int32_t l) const override { return GetLevelUpCost(l); }
    double GetProgressValue() const override { return progress; }
    double GetRewardAtMiniumValue(std::int32_t) const override { return 0.0; }
    double GetRewardAtValue(double, std::int32_t) const override { return 0.0; }
    float GetCurrenciesMultiplier(double) const override { return 1.0f; }
    // The hook runs before the level and progress change, so it sees the state at the moment of
    // the call. Nothing is checked here: a call that should have been refused would raise the
    // level, and the test would see it.
    bool LevelUp() override
    {
        if (onLevelUp) onLevelUp();
        ++level;
        progress = 0.0;
        return true;
    }
    game::PrestigePersistentModel GeneratePersistenData() const override { return {}; }
    void LoadPersistentData(const game::PrestigePersistentModel&) override {}
};

class FakeLevelUpData final : public game::IPrestigeLevelUpDataService {
public:
    // Appears on screen as "+223" techs, "x1" now and "x4" next.
    game::PrestigeLevelUpData data{223.0, 1.0f, 4.0f};
    std::function<void()> onCalculate;
    game::PrestigeLevelUpData CalculatePrestigeLevelUpData() const override
    {
        if (onCalculate) onCalculate();
        return data;
    }
};

class TracedController final : public ui::PrestigeMenuController {
public:
    // Null until a test sets it, so refreshes made while the menu is being built leave no entry.
    // The test owns the trace.
    Trace* trace = nullptr;
    void Refresh() override
    {
        // Recorded before the base class runs, so whatever the refresh itself triggers would be
        // listed after it.
        if (trace) trace->push_back("Refresh");
        PrestigeMenuController::Refresh();
    }
};

class PrestigeScreens : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        // WalletMoney is built on this same wallet object, so a test can change the balance later
        // by writing to the map. The 5000 covers the usual price of 1000.
        wallet->wallets["Money"] = 5000.0;
        currencies->money = std::make_shared<eco_test::WalletMoney>(wallet);
        container->Bind<ui::FireUISystem>().FromInstance(face->system);
        container->Bind<game::IPrestigeService>().FromInstance(std::static_pointer_cast<game::IPrestigeService>(prestige));
        container->Bind<game::IPrestigeLevelUpDataService>().FromInstance(
            std::static_pointer_cast<game::IPrestigeLevelUpDataService>(data));
        container->Bind<game::currencies::ICurrenciesService>().FromInstance(
            std::static_pointer_cast<game::currencies::ICurrenciesService>(currencies));
    }
    void TearDown() override
    {
        // The controller goes first, while the menu it was initialised with still exists; the
        // interface follows and the base fixture comes last, the reverse of how they were made.
        controller.reset();
        face.reset();
        FrameworkFixture::TearDown();
    }

    static platform::ui::Text* Label(const std::string& name, platform::engine::Transform* parent)
    {
        return gameuitest::MiniInterface::Label(name, parent);
    }
    static platform::ui::Slider* Slider(const std::string& name, platform::engine::Transform* parent)
    {
        return GameObject::Create(name, parent)->AddComponent<platform::ui::Slider>();
    }

    // The screen as the game scene lays it out, without the manager, under its controller.
    ui::PrestigeMenu* MakeMenu()
    {
        menu = face->Menu<ui::PrestigeMenu>("PrestigeMenu");
        auto* tabObject = GameObject::Create("PrestigeMultiplierTab", menu->transform());
        tab = tabObject->AddComponent<ui::PrestigeMultiplierTabWidget>();
        auto* barObject = GameObject::Create("PrestigeBar", tabObject->transform());
        bar = barObject->AddComponent<ui::PrestigeBar>();
        bar->_currentLine = Slider("CurrentLine", barObject->transform());
        bar->_currentProgress = Slider("CurrentProgress", barObject->transform());
        bar->_currentFiresLabel = Label("CurrentFires", barObject->transform());
        bar->_minFiresLabel = Label("MinFires", barObject->transform());
        tab->_prestigeBar = bar;
        tab->_currentMoneyMultipliers = {Label("CurrentMultiplier", tabObject->transform())};
        auto* next = GameObject::Create("NextMultiplierTab", tabObject->transform());
        tab->_nextMultiplierTab = next;
        tab->_nextMoneyMultiplier = Label("NextMultiplier", next->transform());
        tab->_prestigeTechsAmount = Label("TechsAmount", next->transform());
        auto* max = GameObject::Create("MaxTab", tabObject->transform());
        tab->_maxTab = max;
        // The second entry lives inside the max tab, and TabLine reads it by index: 0 beside the
        // next multiplier, 1 at the last level. Adding the labels in another order would make it
        // read the wrong one.
        tab->_currentMoneyMultipliers.push_back(Label("CurrentMultiplier", max->transform()));
        auto* button = GameObject::Create("DoPrestigeButton", tabObject->transform())->AddComponent<ui::BuyButton>();
        button->priceLabel = Label("Price", button->transform());
        tab->_prestigeButton = button;
        menu->_prestigeMultiplierWidget = tab;
        // The deleter does nothing because the menu is a component of its game object; the
        // container must not delete it when the pointer is dropped. The binding has to be in place
        // before the controller is injected.
        container->Bind<ui::PrestigeMenu>().FromInstance(std::shared_ptr<ui::PrestigeMenu>(menu, [](ui::PrestigeMenu*) {}));
        container->InjectGameObject(*menu->gameObject());
        controller = std::make_shared<TracedController>();
        controller->Inject(*container);
        controller->Initialize();
        return menu;
    }

    // The loading screen with its two tabs over the parallax background, at the scene's timings.
    ui::PrestigeLoadingScreen* MakeLoadingScreen()
    {
        screen = face->Menu<ui::PrestigeLoadingScreen>("PrestigeLoadingScreen");
        auto* animation = screen->gameObject()->AddComponent<ui::ShowUpMenuAnimation>();
        auto* background = GameObject::Create("Background", screen->transform());
        parallax = background->AddComponent<ui::BackgroundParallax>();
        parallax->_canvasGroup = background->AddComponent<platform::ui::CanvasGroup>();
        parallax->_image = background->AddComponent<platform::ui::RawImage>();
        // Only x moves, so the tests watch uvRect.x to tell whether the background scrolls.
        parallax->_offsetSpeed = {0.1f, 0.0f};
        auto* content = GameObject::Create("Content", screen->transform());
        // The animation gets the canvas group of the content, which holds the two tabs. The
        // background is a sibling of the content and has a group of its own.
        animation->_content = content->AddComponent<platform::ui::CanvasGroup>();
        screen->_menuAnimation = animation;
        screen->_backgroundParallax = parallax;
        auto tabNamed = [&](const char* name) {
            auto* object = GameObject::Create(name, content->transform());
            auto* widget = object->AddComponent<ui::PrestigeLoadingScreenInfoTabWidget>();
            widget->_canvasGroup = object->AddComponent<platform::ui::CanvasGroup>();
            widget->_rewardLabel = Label("Reward", object->transform());
            widget->_endColor = {1.0f, 0.85f, 0.3f, 1.0f};
            return widget;
        };
        screen->moneyWidget = tabNamed("MoneyTab");
        screen->techWidget = tabNamed("TechTab");
        // The interface holds the screen through this field; a test that skips this builder gets
        // the error about a missing loading screen.
        face->system->prestigeLoadingScreen = screen;
        return screen;
    }

    std::string Text(const platform::engine::Handle<ui::PrestigeLoadingScreenInfoTabWidget>& tab) const
    {
        return tab->_rewardLabel->text;
    }
    // "current > next techs" of the tab, or "max current" at the last level.
    std::string TabLine() const
    {
        if (tab->_maxTab->activeSelf()) return "max " + tab->_currentMoneyMultipliers[1]->text;
        return tab->_currentMoneyMultipliers[0]->text + " > " + tab->_nextMoneyMultiplier->text + " " +
               tab->_prestigeTechsAmount->text;
    }
    // Adding a half rounds to the nearest frame. Without it a step of 0.02 s computed as 1.18 -
    // 1.16 could fall just below one frame and be cut to none.
    void Seconds(float seconds, float dt = 0.02f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<FakePrestige> prestige = std::make_shared<FakePrestige>();
    std::shared_ptr<FakeLevelUpData> data = std::make_shared<FakeLevelUpData>();
    std::shared_ptr<gen_test::FakeCurrency> wallet = std::make_shared<gen_test::FakeCurrency>();
    std::shared_ptr<eco_test::Currencies> currencies = std::make_shared<eco_test::Currencies>();
    std::shared_ptr<TracedController> controller;
    // These pointers stay null until MakeMenu or MakeLoadingScreen fills them, and TabLine and
    // Text dereference without checking.
    ui::PrestigeMenu* menu = nullptr;
    ui::PrestigeMultiplierTabWidget* tab = nullptr;
    ui::PrestigeBar* bar = nullptr;
    ui::PrestigeLoadingScreen* screen = nullptr;
    ui::BackgroundParallax* parallax = nullptr;
};

TEST_F(PrestigeScreens, TheTabShowsTheFiguresOrOnlyTheMaxTabAndTheButtonFollowsTheServicesPermission)
{
    struct Case {
        const char* name;
        double progress;
        double money;
        bool lastLevel;
        const char* line;
        bool interactable;
    };
    const Case cases[] = {
        {"allowed and affordable", 1000.0, 5000.0, false, "x1 > x4 +223", true},
        {"affordable, progress short", 999.0, 5000.0, false, "x1 > x4 +223", false},
        {"allowed, money short", 1000.0, 999.0, false, "x1 > x4 +223", false},
        {"past the last level", 1000.0, 5000.0, true, "max x1", false},
    };
    MakeMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prestige->progress = c.progress;
        wallet->wallets["Money"] = c.money;
        // An empty map removes level 1, so its cost reads -1. Progress and money are both ample in
        // that row, which leaves the missing cost as the only reason for the max tab.
        prestige->costs = c.lastLevel ? std::map<std::int32_t, double>{} : std::map<std::int32_t, double>{{1, 1000.0}};
        menu->Refresh();
        // The button is judged after a tick as well as a refresh, so a state that is only updated
        // per frame is current too.
        tab->Tick(0.1f);
        EXPECT_EQ(TabLine(), c.line);
        EXPECT_EQ(tab->_nextMultiplierTab->activeSelf(), !c.lastLevel);
        EXPECT_EQ(tab->_prestigeButton->gameObject()->activeSelf(), !c.lastLevel);
        // At the last level the button is hidden, so its interactable state is not compared.
        if (!c.lastLevel) {
            EXPECT_EQ(tab->_prestigeButton->Interactable(), c.interactable);
        }
    }
}

TEST_F(PrestigeScreens, TheBarFillsWithTheProgressAndItsLineStaysAboveTheMinimum)
{
    struct Case {
        double progress;
        float fill;
        float line;
        const char* current;
    };
    // Fill is progress over cost, capped at 1: 150 of 100 gives 1, 40 gives 0.4. The line follows
    // the fill but stops at 0.13, so a progress of 5 fills 0.05 while the line stands at 0.13. The
    // label keeps the uncapped figure, "150".
    const Case cases[] = {{150.0, 1.0f, 1.0f, "150"}, {100.0, 1.0f, 1.0f, "100"}, {40.0, 0.4f, 0.4f, "40"},
                          {5.0, 0.05f, 0.13f, "5"}};
    MakeMenu();
    prestige->costs = {{1, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        prestige->progress = c.progress;
        menu->Refresh();
        EXPECT_FLOAT_EQ(bar->_currentProgress->value(), c.fill);
        EXPECT_FLOAT_EQ(bar->_currentLine->value(), c.line);
        EXPECT_EQ(bar->_currentFiresLabel->text, c.current);
        EXPECT_EQ(bar->_minFiresLabel->text, "100");
    }
}

TEST_F(PrestigeScreens, TheClickHandsTheFiguresToTheLoadingScreenBeforeTheLevelUpThenRefreshes)
{
    MakeMenu();
    MakeLoadingScreen();
    Trace trace;
    controller->trace = &trace;
    // Reads the end values the tabs were given, not the labels, so the answer does not depend on
    // how far the count has run.
    auto screenSays = [this] { return "money " + screen->moneyWidget->EndValue() + " tech " + screen->techWidget->EndValue(); };
    data->onCalculate = [&] { trace.push_back("data, screen: " + screenSays()); };
    prestige->onLevelUp = [&] { trace.push_back("LevelUp, screen: " + screenSays()); };
    // Exactly the cost of level 1, which is enough since the permission compares with >=.
    prestige->progress = 1000.0;

    tab->_prestigeButton->onClick.Invoke();
    // Both values are empty when the figures are asked for and set when the level-up starts, so
    // the hand-over lies between the two. Three entries also mean that one click calculates once.
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(trace, (Trace{"data, screen: money  tech ", "LevelUp, screen: money x4 tech +223", "Refresh"}));
    EXPECT_EQ(prestige->level, 1);

    // A held button clicks again once the city is reset: that prestige cannot go through, and the
    // figures being counted stay the first one's.
    struct Refusal {
        const char* name;
        double progress;
        double money;
        std::map<std::int32_t, double> costs;
    };
    // Each row breaks one condition. The player is at level 1 now, so the price belongs to level
    // 2: the first row has progress 0, the second 999 money against 1000, and the third no cost at
    // all.
    const Refusal refusals[] = {{"progress short", 0.0, 5000.0, {{2, 1000.0}}},
                                {"money short", 1000.0, 999.0, {{2, 1000.0}}},
                                {"no level left", 1000.0, 5000.0, {}}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        trace.clear();
        // Different figures from the first click: if a refused click still handed them over, the
        // money tab would start from "x4" instead of "x1".
        data->data = {0.0, 4.0f, 4.0f};
        prestige->progress = r.progress;
        wallet->wallets["Money"] = r.money;
        prestige->costs = r.costs;
        tab->_prestigeButton->onClick.Invoke();
        // An empty trace rules out the calculation, the level-up and the refresh together.
        EXPECT_TRUE(trace.empty()) << ::testing::PrintToString(trace);
        EXPECT_EQ(prestige->level, 1);
        EXPECT_EQ(screen->moneyWidget->StartValue(), "x1");
        EXPECT_EQ(screen->moneyWidget->EndValue(), "x4");
        EXPECT_EQ(screen->techWidget->EndValue(), "+223");
    }
}

TEST_F(PrestigeScreens, ATabSwitchesToItsEndTextAtItsFxStepAndPopsBackToItsSize)
{
    MakeLoadingScreen();
    auto* money = screen->moneyWidget.get();
    money->SetTabData("x1", "x4");
    // Setting the data must leave the tab invisible; it only fades in once shown.
    EXPECT_EQ(money->_canvasGroup->alpha, 0.0f);
    money->Show();
    struct Moment {
        float at;
        const char* text;
        bool endColour;
        bool popped; // scaled above 1
    };
    // A sequence starts playing at the update after it was made: each moment is one frame (0.02 s) late.
    const Moment moments[] = {{0.1f, "x1", false, false}, {0.96f, "x1", false, false}, {0.98f, "x4", true, true},
                              {1.16f, "x4", true, true},  {1.18f, "x4", true, false}};
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Advances by the difference to the previous moment, so the frames add up: 5, 43, 1, 9 and
        // 1 make 59 frames, or 1.18 s. Text and colour change together between 0.96 and 0.98 s,
        // and the scale is back to 1 by the last moment.
        Seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(money->_rewardLabel->text, m.text);
        EXPECT_EQ(money->_rewardLabel->color == money->_endColor, m.endColour);
        const float scale = money->transform()->localScale().x;
        if (m.popped) {
            EXPECT_GT(scale, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(scale, 1.0f);
        }
    }
    EXPECT_FLOAT_EQ(money->_canvasGroup->alpha, 1.0f);
}

TEST_F(PrestigeScreens, TheKernelHearsTheScreenShownOnlyAfterBothCountsAndThePause)
{
    MakeLoadingScreen();
    screen->SetData({223.0, 1.0f, 4.0f});
    screen->Show();
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "up at once";
    // There is 0.2 s before the first tab and 1.15 s for each tab. The money tab has then reached
    // its end text while the tech tab still shows its empty start text.
    Seconds(0.2f + 1.15f);
    EXPECT_EQ(Text(screen->moneyWidget), "x4");
    EXPECT_EQ(Text(screen->techWidget), "") << "the tech tab starts from nothing";
    EXPECT_FALSE(screen->HasFinishedShowing());
    Seconds(1.15f);
    EXPECT_EQ(Text(screen->techWidget), "+223");
    // The parts add up to 0.2 + 1.15 + 1.15 + 0.75 = 3.25 s. Each call rounds to whole frames, so
    // this one stops at 161 frames, 3.22 s, just short of the end, and the next five frames pass
    // it.
    Seconds(0.75f - 0.06f);
    EXPECT_FALSE(screen->HasFinishedShowing()) << "3.22 s";
    Seconds(0.1f);
    EXPECT_TRUE(screen->HasFinishedShowing()) << "3.32 s";
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_GT(parallax->_image->uvRect.x, 0.0f) << "the background scrolls while the screen is up";

    screen->Hide();
    // Hiding takes time too, so the screen is checked only after its closing animation has had
    // half a second.
    Seconds(0.5f);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_FALSE(screen->HasFinishedShowing()) << "a hidden screen reports nothing";
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    const float offset = parallax->_image->uvRect.x;
    EXPECT_FALSE(screen->CanRefreshParallax());
    // The offset was read after the hide had finished, so any scrolling in this half second would
    // show as a difference.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(parallax->_image->uvRect.x, offset);
}

TEST_F(PrestigeScreens, ASecondShowCompletesTheFirstCountBeforeItStartsAgain)
{
    MakeLoadingScreen();
    screen->SetData({223.0, 1.0f, 4.0f});
    screen->Show();
    Seconds(0.5f);
    EXPECT_EQ(Text(screen->moneyWidget), "x1");
    // Hiding at once, half a second in, leaves the first count unfinished for the next Show to
    // deal with.
    screen->HideInstantly();
    screen->Show();
    EXPECT_EQ(Text(screen->moneyWidget), "x4") << "the first count ran to its end";
    EXPECT_EQ(Text(screen->techWidget), "+223");
    // Completing the count must also finish the pop, or the second count would begin from an
    // enlarged tab.
    EXPECT_FLOAT_EQ(screen->moneyWidget->transform()->localScale().x, 1.0f);
    Seconds(0.3f);
    EXPECT_EQ(Text(screen->moneyWidget), "x1") << "then the second starts from the beginning";
    // Together with the 0.3 s above this is 3.3 s from the second Show, just past the 3.25 s a
    // full count needs.
    Seconds(3.0f);
    EXPECT_TRUE(screen->HasFinishedShowing());
}

TEST_F(PrestigeScreens, TheInterfacesDisposeAndInitialiseWhileTheScreenCountsLeaveTheCountRunning)
{
    MakeLoadingScreen();
    face->system->Initialize();
    // The screen must start hidden, otherwise the Show below would prove nothing; ASSERT ends the
    // test here if it does not.
    ASSERT_FALSE(screen->IsVisible());
    screen->SetData({223.0, 1.0f, 4.0f});
    screen->Show();
    Seconds(1.0f);
    const float offset = parallax->_image->uvRect.x;

    // The re-entry of the city the screen covers.
    face->system->Dispose();
    face->system->Initialize();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // One second ran before the re-entry, so 3.4 s have passed since Show, enough for the 3.25 s
    // count. A count restarted by Initialize would have had only 2.4 s and could not have
    // finished.
    Seconds(2.4f);
    EXPECT_EQ(Text(screen->techWidget), "+223");
    EXPECT_TRUE(screen->HasFinishedShowing());
    EXPECT_GT(parallax->_image->uvRect.x, offset) << "the background went on scrolling";

    // Once hidden the screen is the interface's again.
    screen->Hide();
    Seconds(0.5f);
    // Dispose passed over the screen while it was counting; now that it is hidden, the same call
    // reaches it and clears its initialised state.
    face->system->Dispose();
    EXPECT_FALSE(screen->IsInitialized());
    face->system->Initialize();
    EXPECT_TRUE(screen->IsInitialized());
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(PrestigeScreens, AnInterfaceWithoutItsLoadingScreenSaysSoOnce)
{
    // MakeLoadingScreen is left out on purpose, so the interface has no loading screen when it
    // initialises.
    face->system->Initialize();
    size_t said = 0;
    // Only lines with this message are counted, so other errors from the bare interface do not
    // affect the result.
    for (const auto& line : log->Texts(platform::engine::LogLevel::Error))
        if (line.find("#UI# FireUISystem has no prestige loading screen") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
}

} // namespace
