// The interface flow's actions, run in real state machines over a menu stack and the game's menus.

#include "tests/ui/flow_Support.h"

#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "kernel/save/ISaveService.h"
#include "kernel/tasks/TaskManager.h"
#include "ui/flow/ShowMessagePopup.h"

#include <memory>
#include <string>

namespace {

using flowtest::FlowFixture;

// Whatever the test puts in it as the saved game; counts the saves.
struct FakeSave final : kernel::ISaveService {
    // Tests compare this count with an exact number, so a second save would fail them as surely as
    // a missing one.
    int saves = 0;
    // Made together with the fake, so a test can write its saved version through this pointer
    // right away, and PersistentModelBase hands out that same object.
    std::shared_ptr<game::GamePersistentModel> model = std::make_shared<game::GamePersistentModel>();
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    // The listener is dropped without being called, so a task that passes with this fake does not
    // depend on a save-finished notice.
    void Save(std::shared_ptr<kernel::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return model; }
};

// One state showing the settings menu with the given switches; "LEAVE" leads to "Away", and with
// `finishes` its "FINISHED" leads to "Shown".
std::string ShowSettings(bool hideOnExit, bool waitForAnimation, bool finishes)
{
    // The switches are spelled out as JSON true and false between raw string pieces. Without
    // `finishes` the "Show" state has no "FINISHED" transition, so it stays active after the show
    // has played and only "LEAVE" takes it out.
    return std::string(R"({"startState": "Show", "states": [
        {"name": "Show", "actions": [{"type": "ShowSettingsMenu", "params": {"hideOnExit": )") +
           (hideOnExit ? "true" : "false") + R"(, "waitForAnimation": )" + (waitForAnimation ? "true" : "false") +
           R"(}}], "transitions": {)" + (finishes ? R"("FINISHED": "Shown", )" : "") + R"("LEAVE": "Away"}},
        {"name": "Shown", "transitions": {"LEAVE": "Away"}},
        {"name": "Away"}]})";
}

} // namespace

struct WaitCase {
    const char* name;
    bool wait;
    // The state at the entry, and after 0.1 s of frames (the show's fade takes 0.2 s).
    const char* atOnce;
    // Matches atOnce in both rows: at 0.1 s the waiting state is still in "Show", and the other
    // one had already moved on at the entry.
    const char* midway;
};

class ShowMenuWait : public FlowFixture, public ::testing::WithParamInterface<WaitCase> {};

// The same graph runs in both rows and only waitForAnimation differs, so a difference in when
// "Shown" is reached comes from that switch alone. The fade itself must run in both.
TEST_P(ShowMenuWait, TheStateFinishesWhenTheShowHasPlayedOnlyWhenWaiting)
{
    const WaitCase& c = GetParam();
    // hideOnExit is off because reaching "Shown" means leaving "Show"; with it on, the exit would
    // begin to hide the menu whose show is being timed.
    auto flow = Flow(ShowSettings(false, c.wait, true));
    ASSERT_TRUE(flow);
    // No frame has run yet, so a state that does not wait must send its finish during the entry
    // itself.
    EXPECT_EQ(flow->ActiveStateName(), c.atOnce);
    Frames(2, 0.05f);
    EXPECT_EQ(flow->ActiveStateName(), c.midway);
    EXPECT_TRUE(settings->IsTransitioning()) << "the fade is still running";
    // Brings the total to 6 x 0.05 = 0.3 s, past the 0.2 s fade with a margin of two frames.
    Frames(4, 0.05f);
    EXPECT_EQ(flow->ActiveStateName(), "Shown");
    EXPECT_TRUE(settings->IsVisible());
    EXPECT_EQ(uiSystem->TopMostMenu(), settings) << "hideOnExit off: leaving the state left the menu up";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowMenuWait,
                         ::testing::Values(WaitCase{"Waiting", true, "Show", "Show"},
                                           WaitCase{"NotWaiting", false, "Shown", "Shown"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HideCase {
    const char* name;
    // Whether the restart tasks are started before the state is left; this decides between an
    // animated hide and an immediate one.
    bool restarting;
    // Right after the state is left, before any frame.
    bool visibleAtOnce;
};

class ShowMenuHideOnExit : public FlowFixture, public ::testing::WithParamInterface<HideCase> {};

// Leaving the stack and disappearing from view are checked apart: the menu is off the stack at
// once in both rows, while its visibility and its object's active flag last through the hide
// animation unless a restart is running.
TEST_P(ShowMenuHideOnExit, LeavingHidesTheMenuAndDuringARestartInTheSameCall)
{
    const HideCase& c = GetParam();
    // Built without the "FINISHED" transition, so the flow is still in "Show" once the fade is
    // over and the exit happens at "LEAVE", when the test asks for it.
    auto flow = Flow(ShowSettings(true, true, false));
    ASSERT_TRUE(flow);
    Frames(6, 0.05f);
    ASSERT_TRUE(settings->IsVisible());
    // Has to come after the show has played and before "LEAVE": the menu must be fully up first,
    // and the restart must already be running when the exit hides it.
    if (c.restarting) restartTasks->StartTasks();
    ASSERT_EQ(restart->IsRunning(), c.restarting);

    flow->SendEvent("LEAVE");
    EXPECT_EQ(flow->ActiveStateName(), "Away");
    EXPECT_EQ(uiSystem->TopMostMenu(), nullptr) << "the stack lets go at the call";
    EXPECT_EQ(settings->IsVisible(), c.visibleAtOnce);
    EXPECT_EQ(settings->gameObject()->activeSelf(), c.visibleAtOnce);
    // Gives the animated hide 0.3 s to end. In the restarting row the menu is already gone, and
    // these frames check that it does not come back.
    Frames(6, 0.05f);
    EXPECT_FALSE(settings->IsVisible());
    EXPECT_FALSE(settings->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowMenuHideOnExit,
                         ::testing::Values(HideCase{"Animated", false, true}, HideCase{"Restarting", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither state asks for hideOnExit, so the shop stays on the stack when "FINISHED" leads to
// "Open". Going back to "Shop" therefore asks for a menu that is already up, and the waiting
// action must still finish or the flow would hang there.
TEST_F(FlowFixture, ReenteringAStateWhoseMenuIsOpenOnlyLogsAndStillFinishes)
{
    auto flow = Flow(R"({"startState": "Shop", "states": [
        {"name": "Shop", "actions": [{"type": "ShowShopMenu", "params": {"waitForAnimation": true}}],
         "transitions": {"FINISHED": "Open", "AGAIN": "Shop"}},
        {"name": "Open", "transitions": {"AGAIN": "Shop"}}]})");
    ASSERT_TRUE(flow);
    Frames(6, 0.05f);
    ASSERT_EQ(flow->ActiveStateName(), "Open");
    flow->SendEvent("AGAIN");
    // The finish does not come inside SendEvent: the flow is seen in "Shop" first and moves on
    // during the next frames.
    EXPECT_EQ(flow->ActiveStateName(), "Shop");
    Frames(2, 0.05f);
    EXPECT_EQ(flow->ActiveStateName(), "Open");
    EXPECT_TRUE(Logged("#UI# Menu is already somewhere in the menus stack. It can't be shown again."));
    // The refused show must not have added a second entry for the same menu.
    EXPECT_EQ(uiSystem->MenusStackList().size(), 1u);
}

TEST_F(FlowFixture, TheTabReachesTheFireStationBeforeItsShow)
{
    for (const char* tab : {"PERKS", "VEHICLES"}) {
        auto flow = Flow(std::string(R"({"startState": "S", "states": [{"name": "S", "actions": [
            {"type": "ShowFireStationMenu", "params": {"tab": ")") + tab + R"("}}]}]})");
        ASSERT_TRUE(flow) << tab;
        // Read before any frame runs, so the tab has to be set by the action at the entry and not
        // by the show's animation.
        EXPECT_EQ(stationController->Tab(), std::string(tab) == "PERKS" ? ui::FireStationMenu::eTabGroup::PERKS
                                                                          : ui::FireStationMenu::eTabGroup::VEHICLES);
    }
    // Drops what the two good graphs may have logged, so the error counted below belongs to the
    // graph with the unknown tab.
    log->Clear();
    EXPECT_FALSE(Flow(R"({"startState": "S", "states": [{"name": "S", "actions": [
        {"type": "ShowFireStationMenu", "params": {"tab": "TRUCKS"}}]}]})"))
        << "a tab that names no member does not make a graph";
    EXPECT_GE(log->Count(platform::engine::LogLevel::Error), 1u);
}

// With waitForAnimation on and nothing to animate, the action must finish by itself at the entry.
// hideOnExit is on too, so the exit to "Next" also runs without a controller.
TEST_F(FlowFixture, AMissingControllerIsLoggedByNameAndTheStateGoesOn)
{
    auto flow = Flow(R"({"startState": "S", "states": [
        {"name": "S", "actions": [{"type": "ShowLabMenu", "params": {"hideOnExit": true, "waitForAnimation": true}}],
         "transitions": {"FINISHED": "Next"}},
        {"name": "Next"}]})");
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->ActiveStateName(), "Next");
    EXPECT_TRUE(Logged(platform::engine::LogLevel::Error,
                       "#UI# ShowLabMenu: no laboratory menu controller is bound; the state goes on without it."));
}

struct OpenCase {
    const char* name;
    bool stacked;
    const char* state;
};

class IsMenuOpenCases : public FlowFixture, public ::testing::WithParamInterface<OpenCase> {};

// The main menu is up in both rows, so a check that counted it would answer "YES" in the first one
// as well.
TEST_P(IsMenuOpenCases, OnlyTheStackCountsNotTheMainMenu)
{
    const OpenCase& c = GetParam();
    // The main menu is shown beside the stack, never in it.
    auto* main = WithMainMenu();
    uiSystem->ShowMainMenu(nullptr);
    // Opened through its controller, not through a flow, so the stack is filled before the graph
    // that asks about it starts.
    if (c.stacked) shopController->ShowMenu();
    Frames(6, 0.05f);
    ASSERT_TRUE(main->IsVisible());

    // The variable starts as the opposite of the expected answer: false when a menu is stacked,
    // true when none is. The last check can pass only if the action has written its result.
    auto flow = Flow(R"({"startState": "Ask", "variables": [{"name": "open", "type": "bool", "value": )" +
                     std::string(c.stacked ? "false" : "true") + R"(}], "states": [
        {"name": "Ask", "actions": [{"type": "IsMenuOpen", "params": {"storeResult": {"var": "open"},
            "yesEvent": "YES", "noEvent": "NO"}}], "transitions": {"YES": "Open", "NO": "Closed"}},
        {"name": "Open"}, {"name": "Closed"}]})");
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->ActiveStateName(), c.state);
    EXPECT_EQ(flow->FindBool("open")->value, c.stacked);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsMenuOpenCases,
                         ::testing::Values(OpenCase{"OnlyTheMainMenu", false, "Closed"},
                                           OpenCase{"AStackedMenu", true, "Open"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowFixture, SendEventToUIFlowReachesTheInterfaceFlow)
{
    auto flow = Flow(R"({"startState": "S", "states": [{"name": "S", "actions": [
        {"type": "SendEventToUIFlow", "params": {"eventName": "SHOW_DISASTER_CINEMATIC_MENU"}}],
        "transitions": {"FINISHED": "Sent"}}, {"name": "Sent"}]})");
    ASSERT_TRUE(flow);
    // Comparing the whole list checks that the event arrived once and that nothing else was sent
    // with it.
    EXPECT_EQ(uiFlow().events, std::vector<std::string>{"SHOW_DISASTER_CINEMATIC_MENU"});
    EXPECT_EQ(flow->ActiveStateName(), "Sent");
}

struct MessageCase {
    const char* name;
    const char* version;
    // Drives all the expectations: true means one save, a visible note and a task that stays open
    // until the note is closed; false means none of these and a task completed within DoStart.
    bool shows;
};

class MessagePopupTask : public FlowFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessagePopupTask, AConvertedSaveIsSavedAndTheTaskWaitsForTheNote)
{
    const MessageCase& c = GetParam();
    auto save = std::make_shared<FakeSave>();
    save->model->gameVersion = c.version;
    // The cast shares ownership with `save`, so the container uses the same object whose counter
    // the test reads.
    container->Bind<kernel::ISaveService>().FromInstance(std::static_pointer_cast<kernel::ISaveService>(save));
    ASSERT_TRUE(container->Build());
    auto* task = platform::engine::GameObject::Create("ShowMessagePopup")->AddComponent<ui::ShowMessagePopup>();
    // AddComponent creates the task outside the container, so its dependencies are injected by
    // hand, after Build and before DoStart needs them.
    container->Inject(*task);

    task->DoStart();
    // The save happens inside DoStart, before a frame has run and before the player has answered
    // the note.
    EXPECT_EQ(save->saves, c.shows ? 1 : 0);
    EXPECT_EQ(task->IsCompleted(), !c.shows);
    Frames(6, 0.05f);
    EXPECT_EQ(message->IsVisible(), c.shows);
    if (!c.shows) return;
    EXPECT_EQ(uiSystem->TopMostMenu(), message);
    EXPECT_FALSE(task->IsCompleted()) << "the start-up waits for the player";

    // The click only begins the hide; completion is tied to its end, which is why the task is
    // checked on both sides of the frames.
    messageController->OnOkButtonClick();
    EXPECT_FALSE(task->IsCompleted()) << "only once the note has hidden";
    Frames(6, 0.05f);
    EXPECT_FALSE(message->IsVisible());
    EXPECT_TRUE(task->IsCompleted());
    // Still one: closing the note must not save again.
    EXPECT_EQ(save->saves, 1);
}

// An empty version, as in the last row, must be treated like a current one: no note and no save.
INSTANTIATE_TEST_SUITE_P(Cases, MessagePopupTask,
                         ::testing::Values(MessageCase{"ConvertedSave", game::SaveExtensions::MPV_VERSION, true},
                                           MessageCase{"CurrentSave", "1.0.0", false},
                                           MessageCase{"NewGame", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });
