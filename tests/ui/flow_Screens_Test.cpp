// The interface flow's backdrop, quit confirmation and overlay actions, and the game's flow graph over
// the interface root.

#include "tests/ui/flow_Support.h"

#include "game/away/AwayService.h"
#include "game/away/AwaySimulationResult.h"
#include "game/away/AwaySimulators.h"
#include "game/currencies/ICurrenciesService.h"
#include "kernel/fsm/Fsm.h"
#include "platform/engine/Application.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

#include <algorithm>

#include <string>

namespace {

using flowtest::FlowFixture;

// One state running `action` with `params`; its finish leads to "Done".
std::string Single(const std::string& action, const std::string& params)
{
    // `params` is pasted in unquoted, so callers must pass a complete JSON object. "Done" has
    // neither actions nor transitions, so a flow that reaches it stays there.
    return R"({"startState": "A", "states": [{"name": "A", "actions": [{"type": ")" + action + R"(", "params": )" +
           params + R"(}], "transitions": {"FINISHED": "Done"}}, {"name": "Done"}]})";
}

} // namespace

struct BackdropCase {
    const char* name;
    const char* action;
    bool wait;
    bool startOpen;  // active and full size before the action, else inactive at height 0
    // Compared exactly, so the resize has to land on its target and not merely near it.
    glm::vec2 end;
    // Tells the object's active flag apart from its size: a backdrop can be active at height 0, or
    // inactive with a height.
    bool endActive;
};

class Backdrop : public FlowFixture, public ::testing::WithParamInterface<BackdropCase> {};

// Without waiting, the state is left at the entry while the resize still has frames to run. The
// end size is checked in those rows too, so leaving the state must not stop the resize.
TEST_P(Backdrop, EndsAtItsSizeAndStateAndFinishesAsAsked)
{
    const BackdropCase& c = GetParam();
    // Rows that start closed take the backdrop as the fixture provides it.
    if (c.startOpen) {
        backdrop->gameObject()->SetActive(true);
        backdrop->SetSizeDelta({1080.0f, 1920.0f});
    }
    auto flow = Flow(Single(c.action, std::string(R"({"duration": 0.2, "waitForAnimation": )") +
                                          (c.wait ? "true" : "false") + "}"));
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->ActiveStateName(), c.wait ? "A" : "Done");
    Frames(2, 0.05f);
    EXPECT_EQ(flow->ActiveStateName(), c.wait ? "A" : "Done") << "the resize takes 0.2 s";
    // Six frames in all, 0.3 s against a 0.2 s resize, so the end values are read after the
    // animation is over.
    Frames(4, 0.05f);
    EXPECT_EQ(flow->ActiveStateName(), "Done");
    EXPECT_EQ(backdrop->sizeDelta(), c.end);
    EXPECT_EQ(backdrop->gameObject()->activeSelf(), c.endActive);
}

// The two hide rows end at the same size but differ in the flag: the waiting hide switches the
// object off, the other leaves it on at height 0. The shrink row that starts closed gets its new
// height of 302 without being switched on.
INSTANTIATE_TEST_SUITE_P(
    Cases, Backdrop,
    ::testing::Values(BackdropCase{"ExpandWaiting", "ExpandMenusBackground", true, false, {1080.0f, 1920.0f}, true},
                      BackdropCase{"Expand", "ExpandMenusBackground", false, false, {1080.0f, 1920.0f}, true},
                      BackdropCase{"ShrinkWaiting", "ShrinkMenusBackground", true, true, {1080.0f, 302.0f}, true},
                      BackdropCase{"ShrinkLeavesAClosedOneClosed", "ShrinkMenusBackground", false, false,
                                   {1080.0f, 302.0f}, false},
                      BackdropCase{"HideWaitingDeactivates", "HideMenusBackground", true, true, {1080.0f, 0.0f}, false},
                      BackdropCase{"HideLeavesItActiveAtZeroHeight", "HideMenusBackground", false, true,
                                   {1080.0f, 0.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two flows work on the same backdrop. The hide's end switches the object off, so it has to be
// completed before the expand switches it on; in the opposite order the backdrop would end at full
// size but inactive.
TEST_F(FlowFixture, ExpandingCompletesARunningHideFirst)
{
    backdrop->gameObject()->SetActive(true);
    backdrop->SetSizeDelta({1080.0f, 1920.0f});
    auto hide = Flow(Single("HideMenusBackground", R"({"duration": 0.2, "waitForAnimation": true})"));
    // Stops the hide at 0.1 of its 0.2 s, so it is still running when the second flow starts.
    Frames(2, 0.05f);
    auto expand = Flow(Single("ExpandMenusBackground", R"({"duration": 0.2})"));
    EXPECT_EQ(hide->ActiveStateName(), "Done") << "completed with its callbacks";
    EXPECT_TRUE(backdrop->gameObject()->activeSelf()) << "the expand activates it after the hide's end";
    // Long enough for either resize to end, so a hide that was still running would show up as a
    // wrong size.
    Frames(6, 0.05f);
    EXPECT_EQ(backdrop->sizeDelta(), glm::vec2(1080.0f, 1920.0f));
}

struct QuitCase {
    const char* name;
    bool confirm;
    const char* after;
};

class QuitConfirmation : public FlowFixture, public ::testing::WithParamInterface<QuitCase> {};

// The popup's answer reaches the flow in two steps: the click starts the hide, and "YES" or "NO"
// is sent once the popup is gone. Checks on both sides of the frames keep these steps apart.
TEST_P(QuitConfirmation, AsksInTheGamesWordsAndAnswersOnceThePopupHasHidden)
{
    const QuitCase& c = GetParam();
    // The action does not wait for its animation, but "Exit" has transitions for "YES" and "NO"
    // alone, so its finish moves nothing and the state holds until the player answers.
    auto flow = Flow(R"({"startState": "Exit", "states": [
        {"name": "Exit", "actions": [{"type": "ShowExitGamePopup", "params": {"hideOnExit": false, "waitForAnimation": false}}],
         "transitions": {"YES": "Quit", "NO": "Main"}},
        {"name": "Quit", "actions": [{"type": "ApplicationQuit"}]},
        {"name": "Main"}]})");
    ASSERT_TRUE(flow);
    Frames(6, 0.05f);
    ASSERT_TRUE(choice->IsVisible());
    EXPECT_EQ(choice->_titleLabel->text, texts->Get("UI_WARNING_LIGHT", "UI"));
    EXPECT_EQ(choice->_messageLabel->text, texts->Get("UI_QUIT_DESC", "UI"));
    // The comparison above would also pass if the text lookup returned its own key, so this rules
    // that out.
    EXPECT_NE(choice->_messageLabel->text, "UI_QUIT_DESC") << "the English text, not its key";
    EXPECT_EQ(choice->_confirmLabel->text, texts->Get("UI_YES", "UI"));
    EXPECT_TRUE(choice->_cancelButton->gameObject()->activeSelf());

    if (c.confirm) uiSystem->binaryChoicePopupController->OnConfirmButtonClicked();
    else uiSystem->binaryChoicePopupController->OnCancelButtonClicked();
    EXPECT_EQ(flow->ActiveStateName(), "Exit") << "nothing before the hide";
    Frames(6, 0.05f);
    EXPECT_EQ(app->HasQuit(), c.confirm);
    // Quitting takes the scene, the popup and the flow with it.
    if (app->HasQuit()) return;
    EXPECT_FALSE(choice->IsVisible());
    EXPECT_EQ(flow->ActiveStateName(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitConfirmation,
                         ::testing::Values(QuitCase{"Yes", true, "Quit"}, QuitCase{"No", false, "Main"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hand-over runs in order both ways: the main menu loses focus before the overlay is up, and
// it returns only after the overlay's hide has ended.
TEST_F(FlowFixture, TheDisasterOverlayTakesTheMainMenuAwayAndGivesItBackAfterItsOwnHide)
{
    auto* main = WithMainMenu();
    uiSystem->ShowMainMenu(nullptr);
    Frames(6, 0.05f);
    ASSERT_TRUE(main->IsVisible());
    // Starts as true, so the later check for false also fails if the overlay never reports its
    // hide.
    bool mainVisibleWhenOverlayHid = true;
    // Samples the main menu at the very moment of the hide; by the time the frames below are over
    // it is visible again and the order could not be told.
    disaster->onHide.Add([&](ui::Menu&) { mainVisibleWhenOverlayHid = main->IsVisible(); });

    auto flow = Flow(R"({"startState": "Tour", "states": [
        {"name": "Tour", "actions": [{"type": "ShowDisasterCinematicMenu", "params": {"hideOnExit": true, "waitForAnimation": true}}],
         "transitions": {"CLOSE_BUTTON_CLICKED": "Main"}},
        {"name": "Main"}]})");
    ASSERT_TRUE(flow);
    // Focus goes within the entry, before any frame, while the menu itself is checked as gone only
    // after the frames.
    EXPECT_FALSE(main->HasFocus()) << "the main menu goes first";
    Frames(6, 0.05f);
    EXPECT_FALSE(main->IsVisible());
    EXPECT_TRUE(disaster->IsVisible());

    flow->SendEvent("CLOSE_BUTTON_CLICKED");
    // Twice the usual six frames, because two animations follow one another here: the overlay's
    // hide and then the main menu's show.
    Frames(12, 0.05f);
    EXPECT_FALSE(disaster->IsVisible());
    EXPECT_FALSE(mainVisibleWhenOverlayHid);
    EXPECT_TRUE(main->IsVisible()) << "back once the overlay has hidden";
}

// Walks the graph loaded from the content folder instead of an inline one, so renaming a state or
// event there breaks this test. The steps build on each other: each starts from the state the
// previous one settled in.
TEST_F(FlowFixture, TheGamesFlowShowsOneScreenAtATimeOverTheBackdrop)
{
    auto* main = WithMainMenu();
    auto& runtime = platform::fsm::FsmRuntime::Current();
    // Must be set before Build, which is given the graph's name relative to this folder.
    runtime.SetGraphFolder(std::string(FIRE_CONTENT_DIR) + "/fsm");
    auto flow = Started(runtime.Build("ui/UIFlow", nullptr));
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->ActiveStateName(), "Waiting");
    // Sends one event, runs 8 x 0.05 = 0.4 s of frames and returns the state the flow has settled
    // in. States passed through on the way are not seen, so a returned name says where an event
    // ends up, not where it first leads.
    auto step = [&](const char* event) {
        flow->SendEvent(event);
        Frames(8, 0.05f);
        return flow->ActiveStateName();
    };

    // No welcome-back screen is bound here: that is logged, and the flow goes on to the city.
    EXPECT_EQ(step("GAME_STARTED"), "Main");
    EXPECT_TRUE(main->IsVisible());
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());

    EXPECT_EQ(step("SETTINGS_BUTTON_CLICKED"), "Settings");
    EXPECT_TRUE(settings->IsVisible());
    EXPECT_TRUE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(backdrop->sizeDelta(), glm::vec2(1080.0f, 1920.0f));

    // Goes from one screen straight to the other without a close between them, so leaving
    // "Settings" must take its menu off the stack; the list below has to hold the shop alone.
    EXPECT_EQ(step("SHOP_BUTTON_CLICKED"), "ShopOpen");
    EXPECT_FALSE(settings->IsVisible()) << "one stacked screen at a time";
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_EQ(uiSystem->MenusStackList(), std::vector<ui::Menu*>{shop});

    EXPECT_EQ(step("CLOSE_BUTTON_CLICKED"), "Main");
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_EQ(uiSystem->TopMostMenu(), nullptr);
    // Back over the city the backdrop is switched off, not just shrunk to nothing.
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
    EXPECT_TRUE(main->IsVisible());

    EXPECT_EQ(step("FIRE_STATION_BUTTON_CLICKED"), "FireStation");
    EXPECT_EQ(stationController->Tab(), ui::FireStationMenu::eTabGroup::VEHICLES);
    EXPECT_EQ(step("SHOW_DISTRICT_CINEMATIC_MENU"), "DistrictCinematic");
    EXPECT_FALSE(station->IsVisible());
    EXPECT_EQ(step("SHOW_DISTRICT_CINEMATIC_MENU"), "DistrictCinematic") << "a second show event is ignored";
    // The same event means different things by state: here it closes the cinematic and returns to
    // "Main", and sent again from "Main" it opens the quit question.
    EXPECT_EQ(step("CLOSE_BUTTON_CLICKED"), "Main");

    // The back key over the city asks before quitting; "NO" leaves everything as it was.
    EXPECT_EQ(step("CLOSE_BUTTON_CLICKED"), "Exit");
    EXPECT_TRUE(choice->IsVisible());
    uiSystem->binaryChoicePopupController->OnCancelButtonClicked();
    // The "NO" arrives after the popup's hide, so the flow needs frames before it can be back in
    // "Main".
    Frames(8, 0.05f);
    EXPECT_EQ(flow->ActiveStateName(), "Main");
    EXPECT_FALSE(app->IsQuitting());
}

// Just enough of the away services for the welcome-back screen to hold a result and pay it.
struct NoCurrencies final : game::currencies::ICurrenciesService {
    // The controller getters all return null: the welcome-back test looks at which result was
    // applied, never at a balance.
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string&) const override
    {
        return nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};
struct FixedAway final : game::IAwayService {
    void Initialize() override {}
    void Dispose() override {}
    // Stays below the 7200 limit, so the real and the limited time are both 600.
    std::int32_t CalculateRealTimeAway() const override { return 600; }
    std::int32_t CalculateLimitedTimeAway() const override { return 600; }
    std::int32_t CalculateTimeAwayLimit() const override { return 7200; }
    // No simulation is needed, since the test hands its own result to the controller.
    std::shared_ptr<game::IAwaySimulationResult> SimulateGame(std::int32_t) override { return nullptr; }
};

struct WelcomeCase {
    const char* name;
    // Written straight to the controller; the one input that differs between the rows.
    bool hasToShow;
    const char* state;
    bool paidAtOnce;
};

class WelcomeBackCheck : public FlowFixture, public ::testing::WithParamInterface<WelcomeCase> {};

// Both rows hold the same kind of result, so having one is not enough to open the screen. When
// there is nothing to show, the result must still be paid and then released; otherwise it stays
// with the controller until the player continues.
TEST_P(WelcomeBackCheck, ShowsTheScreenWhenItHasAResultElsePaysAtOnce)
{
    const WelcomeCase& c = GetParam();
    container->Bind<game::currencies::ICurrenciesService>().FromInstance(
        std::static_pointer_cast<game::currencies::ICurrenciesService>(std::make_shared<NoCurrencies>()));
    container->Bind<game::IAwayService>().FromInstance(std::static_pointer_cast<game::IAwayService>(std::make_shared<FixedAway>()));
    // Single instances, here and for the controller below, so the objects resolved by the test are
    // the ones the flow's action works with.
    container->Bind<game::AwayApplierService>().AsSingle();
    container->Bind<ui::WelcomeBackMenuController>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto welcome = container->Resolve<ui::WelcomeBackMenuController>();
    auto result = std::make_shared<game::AwaySimulationResult>();
    welcome->SetData(result);
    // Assigned after SetData so that the row's value is the one in force when the flow starts.
    welcome->hasToShow = c.hasToShow;

    auto flow = Flow(R"({"startState": "Check", "states": [
        {"name": "Check", "actions": [{"type": "TryShowWelcomeBackMenu", "params": {"yesEvent": "YES", "noEvent": "NO"}}],
         "transitions": {"YES": "WelcomeBack", "NO": "Main"}},
        {"name": "WelcomeBack"}, {"name": "Main"}]})");
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->ActiveStateName(), c.state);
    auto applier = container->Resolve<game::AwayApplierService>();
    // Compares pointers, so the applier must have received this very result and not an equal one.
    EXPECT_EQ(applier->LastResult() == result, c.paidAtOnce);
    EXPECT_EQ(welcome->HasResult(), !c.paidAtOnce) << "kept for the screen's continue";
}

INSTANTIATE_TEST_SUITE_P(Cases, WelcomeBackCheck,
                         ::testing::Values(WelcomeCase{"ResultToShow", true, "WelcomeBack", false},
                                           WelcomeCase{"NothingToShow", false, "Main", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers both halves of a missing graph: one clear message at Initialize, then silence. The game
// has to keep running without its interface flow, and dropped events must not fill the log.
TEST_F(FlowFixture, WithoutAFlowGraphTheInterfaceSaysSoOnceAndDropsItsEvents)
{
    auto* flowObject = platform::engine::GameObject::Create("UIFlow", uiSystem->transform());
    auto* component = flowObject->AddComponent<platform::fsm::StateMachineComponent>();
    component->SetManualUpdate(true);
    EXPECT_FALSE(component->SetGraph("ui/NoSuchFlow"));
    const std::size_t graphErrors = log->Count(platform::engine::LogLevel::Error);
    EXPECT_GE(graphErrors, 1u) << "the graph's own error comes first";
    // The interface is given a flow component whose graph failed to load, and SetFlow clears any
    // flow set directly. Both must happen before Initialize, which looks for the flow and reports
    // that there is none.
    uiSystem->uiFlow = flowObject->AddComponent<kernel::Fsm>();
    uiSystem->SetFlow(nullptr);

    uiSystem->Initialize();
    const auto errors = log->Texts(platform::engine::LogLevel::Error);
    // Counts this exact text because the list also holds the graph's own error from above.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "#UI# No UI flow; screens cannot be opened."), 1);
    EXPECT_EQ(uiSystem->UiFlow(), nullptr);

    // Play goes on: a graph's event to the flow and the back key over the city are dropped quietly.
    const std::size_t before = log->Count(platform::engine::LogLevel::Error);
    auto flow = Flow(R"({"startState": "S", "states": [{"name": "S", "actions": [
        {"type": "SendEventToUIFlow", "params": {"eventName": "SHOW_MAP_MENU"}}], "transitions": {"FINISHED": "Sent"}},
        {"name": "Sent"}]})");
    // The event goes nowhere, yet the sending action must still finish, or the graph that sent it
    // would be stuck in "S".
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->ActiveStateName(), "Sent");
    // Ticks the interface with the frames, using the same 0.05 s step, so that it gets a chance to
    // handle the key.
    app->AddHook(platform::engine::FramePhase::Update, [this] { uiSystem->Tick(0.05f); });
    platform::ui::UiDriver(*app).KeyDown(platform::engine::KeyCode::Escape);
    // The key press needs frames to be seen; checking the log right after KeyDown would prove
    // nothing.
    Frames(3, 0.05f);
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), before);
}
