/*
 * Drives the menu stack with recording menus and checks sort orders, focus, the input filter,
 * logged lines and ticking. The scene is wired by hand in the fixture's SetUp, and initialising
 * the system is left to the tests, because some of them change the wiring first. A request such as
 * ShowMenu changes the stack within the call, while the visible part plays over later frames, so
 * the tests alternate requests with Frames and read the state in between. The log and the menus'
 * lists of calls are shared, growing records, which is why they are cleared just before a step
 * whose output is counted or compared.
 */
#include "platform/di/Container.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/framework_Support.h"
#include "ui/framework/DIUIInstaller.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/TaskInitializeUi.h"
#include "ui/framework/UISystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using frameworktest::RecordingMenu;
using platform::engine::LogLevel;
using platform::ui::RectTransform;

class SortOrderTest : public frameworktest::FrameworkFixture {};

// Moving the menu from 100 to 101 must shift everything nested in it by the same +1: 103 becomes
// 104, 98 becomes 99 and the particle renderer goes from 105 to 106. The canvas at 98 shows that
// an offset below the menu is kept as well.
TEST_F(SortOrderTest, NestedCanvasesAndParticleRenderersKeepTheirOffsetsInactiveOnesIncluded)
{
    RecordingMenu* menu = NewMenu("Shop", true);
    menu->GetComponent<platform::ui::Canvas>()->sortingOrder = 100;
    auto* child = platform::engine::GameObject::Create("Badge", menu->transform());
    auto* childCanvas = child->AddComponent<platform::ui::Canvas>();
    childCanvas->sortingOrder = 103;
    auto* sleeping = platform::engine::GameObject::Create("Sleeping", menu->transform());
    auto* sleepingCanvas = sleeping->AddComponent<platform::ui::Canvas>();
    sleepingCanvas->sortingOrder = 98;
    auto* fx = platform::engine::GameObject::Create("Fx", sleeping->transform());
    auto* renderer = fx->AddComponent<platform::engine::ParticleSystemRenderer>();
    renderer->SetSortingOrder(105);
    // The renderer's object is a child of this one, so a single call makes both the nested canvas
    // and the renderer inactive in the hierarchy before the order changes.
    sleeping->SetActive(false);

    menu->ChangeSortOrder("UI", 101);

    const auto* own = menu->GetComponent<platform::ui::Canvas>();
    EXPECT_EQ(own->sortingOrder, 101);
    EXPECT_EQ(own->sortingLayerName, "UI");
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(childCanvas->sortingOrder, 104);
    EXPECT_EQ(sleepingCanvas->sortingOrder, 99);
    EXPECT_EQ(renderer->sortingOrder(), 106);
    EXPECT_EQ(menu->SortingOrder(), 101);
}

// A scene's menu stack with a main menu, its three rectangles and the run's input module.
class UISystemTest : public frameworktest::FrameworkFixture {
protected:
    // Builds the scene but does not initialise the system, so a test can still replace the main
    // menu or the input module before that happens.
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        auto* root = platform::engine::GameObject::Create("UI");
        system = root->AddComponent<ui::UISystem>();
        auto* moduleObject = platform::engine::GameObject::Create("EventSystem");
        moduleComponent = moduleObject->AddComponent<ui::FilteredInputModule>();
        // The component belongs to its game object, so the shared pointer gets a deleter that does
        // nothing. The default deleter would delete the component a second time.
        module = std::shared_ptr<ui::FilteredInputModule>(moduleComponent, [](ui::FilteredInputModule*) {});
        system->InjectDependencies(module);
        main = NewMenu("MainMenu", true, root->transform());
        system->_mainMenu = main;
        ui = &RectTransform::Of(*platform::engine::GameObject::Create("UiContainer", root->transform()));
        ui->SetSizeDelta({1080.0f, 1920.0f});
        menus = &RectTransform::Of(*platform::engine::GameObject::Create("Menus", ui->transform()));
        topBar = &RectTransform::Of(*platform::engine::GameObject::Create("TopBar", ui->transform()));
        system->_uiContainer = ui;
        system->_menusContainer = menus;
        system->_topBarRect = topBar;
    }
    // Lines written during initialisation are dropped here, so that a test's counts start from
    // zero.
    void Init()
    {
        system->Initialize();
        log->Clear();
    }
    // Shows and plays it out.
    void Push(RecordingMenu* menu)
    {
        system->ShowMenu(menu);
        // Relies on ten frames of the default step lasting longer than the 0.2 s a RecordingMenu
        // takes, so the menu is settled when this returns.
        Frames(10);
    }
    void Pop(RecordingMenu* menu)
    {
        system->HideMenu(menu);
        Frames(10);
    }

    // Plain pointers into the scene. None of them keeps its object alive, so a test that destroys
    // an object must not use its pointer afterwards.
    ui::UISystem* system = nullptr;
    ui::FilteredInputModule* moduleComponent = nullptr;
    std::shared_ptr<ui::FilteredInputModule> module;
    RecordingMenu* main = nullptr;
    RectTransform* ui = nullptr;
    RectTransform* menus = nullptr;
    RectTransform* topBar = nullptr;
};

// With a at 100 and b at 101, popping b frees its place and c gets 101, not 102. Orders therefore
// stay tied to the place in the stack instead of growing with every show.
TEST_F(UISystemTest, SortOrdersCountUpFromTheFirstMenuAndAPoppedPlaceIsReused)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    RecordingMenu* c = NewMenu("C");
    Push(a);
    Push(b);
    EXPECT_EQ(a->SortingOrder(), 100);
    EXPECT_EQ(b->SortingOrder(), 101);
    EXPECT_EQ(b->GetComponent<platform::ui::Canvas>()->sortingLayerName, "UI");
    Pop(b);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "a hidden menu is deactivated";
    Push(c);
    EXPECT_EQ(c->SortingOrder(), 101);
    // The stack is listed bottom first, so the last entry is the top menu.
    EXPECT_EQ(system->MenusStack(), (std::vector<ui::Menu*>{a, c}));
    EXPECT_EQ(system->TopMostMenu(), c);
    EXPECT_TRUE(Logged("#UI# Added menu A into the menus stack."));
    EXPECT_TRUE(Logged("#UI# Removed menu B from the menus stack"));
}

// Focus is handed over in steps: the menu below loses it when the transition starts, nobody has it
// while the transition runs, and the receiving menu gets it at the end. The short frames stop
// inside a transition and the ten default ones play it out.
TEST_F(UISystemTest, TheMenuBelowLosesFocusAtTheStartAndRegainsItAfterTheHide)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    Push(a);
    EXPECT_TRUE(a->HasFocus());
    // Drops the "gain" from a's own show, so that the comparison at the end sees just the round
    // trip caused by b.
    a->calls.clear();

    system->ShowMenu(b);
    EXPECT_TRUE(a->HasFocus()) << "nothing visible happens inside the call";
    EXPECT_EQ(system->TopMostMenu(), b) << "the stack changes at once";
    // The marker is already set when the call returns, before any frame has run, so input is
    // filtered from the request onwards.
    EXPECT_EQ(module->clickableObject, std::optional<std::string>(ui::UISystem::kInputBlockMarker));
    // One frame of 0.01 s starts the transition but is far short of its 0.2 s, so this looks at
    // the state in the middle.
    Frames(1, 0.01f);
    EXPECT_FALSE(a->HasFocus());
    EXPECT_FALSE(b->HasFocus());
    EXPECT_TRUE(b->IsTransitioning());
    Frames(10);
    EXPECT_TRUE(b->HasFocus());
    EXPECT_FALSE(module->clickableObject.has_value()) << "the finish step clears the marker";

    system->HideMenu(b);
    EXPECT_EQ(system->TopMostMenu(), a);
    Frames(1, 0.01f);
    EXPECT_FALSE(b->HasFocus());
    EXPECT_FALSE(a->HasFocus()) << "not before the hide has finished";
    Frames(10);
    EXPECT_TRUE(a->HasFocus());
    // One loss when b came and one gain after b had gone; a repeated notification would lengthen
    // the list and fail here.
    EXPECT_EQ(a->calls, (std::vector<std::string>{"lose", "gain"}));
}

// Prepares a stack of a, b and moving, the last of them still in transition, and then sends
// requests that must each log one particular line and leave those three entries in place.
TEST_F(UISystemTest, WrongRequestsLogTheirLineAndChangeNothing)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    RecordingMenu* loose = NewMenu("Loose");
    Push(a);
    Push(b);
    RecordingMenu* moving = NewMenu("Moving");
    // It has to stay in transition until its hide case has run. The frame after this call and one
    // frame in each of the six cases add up to 7 × 0.01 = 0.07 s, well under the 0.2 s it takes.
    system->ShowMenu(moving);
    Frames(1, 0.01f);
    ASSERT_TRUE(moving->IsTransitioning());

    struct Case {
        std::function<void()> request;
        LogLevel level;
        std::string line;
    };
    // The first five cases call the system directly. The last one raises the close event on a
    // covered menu instead, so it also checks that a menu lower in the stack still has its
    // listener.
    const std::vector<Case> cases = {
        {[&] { system->ShowMenu(a); }, LogLevel::Info,
         "#UI# Menu is already somewhere in the menus stack. It can't be shown again."},
        {[&] { system->ShowMenu(moving); }, LogLevel::Info,
         "#UI# Menu is already somewhere in the menus stack. It can't be shown again."},
        {[&] { system->HideMenu(loose); }, LogLevel::Error,
         "#UI# Menu Loose is not on the menus stack. Ignoring the hide command."},
        {[&] { system->HideMenu(moving); }, LogLevel::Error,
         "#UI# Menu Moving is transitioning. Ignoring hide command to avoid breaking the animations."},
        {[&] { system->HideMenu(a); }, LogLevel::Error,
         "#UI# Menu A is not the top most menu. Ignoring hide command. You should close menus in order from top to "
         "bottom."},
        {[&] { a->onCloseButtonClicked.Invoke(*a); }, LogLevel::Error,
         "#UI# Received close button event from a menu that's not at the top. Ignoring it."},
    };
    for (const Case& c : cases) {
        // The first two cases expect the same line, so without this the second could pass on what
        // the first one logged.
        log->Clear();
        c.request();
        // The frame gives work put off by the request a chance to show before the log and the
        // stack are compared.
        Frames(1, 0.01f);
        EXPECT_TRUE(Logged(c.level, c.line)) << c.line;
        EXPECT_EQ(system->MenusStack(), (std::vector<ui::Menu*>{a, b, moving})) << c.line;
    }

    // A menu that is not stacked but still transitioning on its own hits the transition guard.
    RecordingMenu* alone = NewMenu("Alone");
    // Started through the menu itself, so the system has no entry for it and the check for an
    // already stacked menu does not apply.
    alone->Show();
    Frames(1, 0.01f);
    log->Clear();
    system->ShowMenu(alone);
    Frames(1, 0.01f);
    EXPECT_TRUE(Logged("#UI# Menu is transitioning. The show commands will be ignored to not break the animations."));

    log->Clear();
    // Null is answered with one error for each request, which makes the count of 2.
    system->ShowMenu(nullptr);
    system->HideMenu(nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 2u);
}

TEST_F(UISystemTest, TheCloseEventFromTheTopMenuHidesIt)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    Push(a);
    a->onCloseButtonClicked.Invoke(*a);
    EXPECT_TRUE(Logged("#UI# Received close button event from the top most menu. Hiding it."));
    Frames(10);
    EXPECT_TRUE(system->MenusStack().empty());
    EXPECT_FALSE(a->IsVisible());
    // With the log empty, a count of 0 shows that nobody listens any more: the event logged a line
    // both for a top menu and for a covered one, so an attached listener would be expected to
    // leave a trace.
    log->Clear();
    a->onCloseButtonClicked.Invoke(*a);
    EXPECT_EQ(log->Count(), 0u) << "the listener went with the hide";
}

// Counts the close-game popups of an empty stack.
class CountingUISystem : public ui::UISystem {
public:
    int closeGamePopups = 0;

protected:
    // Does not call the base version, so the test only counts the request and needs no popup in
    // the scene.
    void ShowCloseGamePopup() override { ++closeGamePopups; }
};

// Uses a second system that shares the fixture's input module, rectangles and main menu. The
// fixture's own system is not initialised here, so the requests and ticks all go to the counting
// one.
TEST_F(UISystemTest, TheBackKeyClosesTheTopMenuOnlyWithoutAFilterOrWithTheBackButtonException)
{
    auto* counting = platform::engine::GameObject::Create("Counting")->AddComponent<CountingUISystem>();
    counting->InjectDependencies(module);
    counting->_uiContainer = ui;
    counting->_menusContainer = menus;
    counting->_topBarRect = topBar;
    counting->_mainMenu = main;
    counting->Initialize();
    RecordingMenu* a = NewMenu("A");
    int closes = 0;
    // The test's own listener stands beside whatever the system adds, so it counts the close
    // events themselves and not their effect.
    a->onCloseButtonClicked.Add([&](ui::Menu&) { ++closes; });

    // Queues the press, runs a frame so that the input takes it in, and then ticks the system by
    // hand to let it react. The release is only queued here and is handled by a later frame, which
    // must come before the next press.
    auto back = [&] {
        platform::engine::Input::Current().QueueKeyDown(platform::engine::KeyCode::Escape);
        Frames(1, 0.01f);
        counting->Tick(0.01f);
        platform::engine::Input::Current().QueueKeyUp(platform::engine::KeyCode::Escape);
    };
    back();
    EXPECT_EQ(counting->closeGamePopups, 1) << "an empty stack asks to close the game";

    counting->ShowMenu(a);
    Frames(10);
    struct Case {
        std::optional<std::string> filter;
        int closes;
    };
    for (const Case& c : {Case{std::string("Other"), 0}, Case{std::string(ui::UISystem::kInputBlockMarker), 0},
                         Case{std::string("BackButton"), 1}, Case{std::string(), 1}, Case{std::nullopt, 1}}) {
        // The lambda adds to this same counter, so it starts again for each case.
        closes = 0;
        module->clickableObject = c.filter;
        back();
        EXPECT_EQ(closes, c.closes) << c.filter.value_or("(none)");
        // The filter goes before the frames and the possible new show below, so one case's value
        // cannot carry over into the next.
        module->clickableObject.reset();
        Frames(10);
        // If the key got through, the menu was hidden and has to be stacked again for the next
        // case. If it was held back, the menu is still on top and showing it again would only be
        // refused.
        if (counting->TopMostMenu() != a) {
            counting->ShowMenu(a);
            Frames(10);
        }
    }
    // Still the one popup from the empty stack: while a menu was stacked, neither a blocked key
    // nor one that got through asked to close the game.
    EXPECT_EQ(counting->closeGamePopups, 1);
}

TEST_F(UISystemTest, OverlappingTransitionsTheFirstFinishClearsTheMarker)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    // The lengths make the transitions overlap. A runs for one frame of 0.05 s before B is
    // requested, and four more frames bring A to about 0.25 s, past its 0.1 s, while B has had at
    // most 0.2 s of its 0.5 s.
    a->seconds = 0.1f;
    b->seconds = 0.5f;
    system->ShowMenu(a);
    Frames(1, 0.05f);
    system->ShowMenu(b);
    Frames(4, 0.05f);
    EXPECT_TRUE(b->IsTransitioning());
    EXPECT_FALSE(module->clickableObject.has_value()) << "A's finish cleared it while B still moves";
}

TEST_F(UISystemTest, TheMainMenuIsShownAndHiddenApartFromTheStack)
{
    Init();
    EXPECT_FALSE(main->IsVisible()) << "hidden at initialisation";
    int finished = 0;
    // The callback is to run when the show has finished, so the counter is still 0 right after the
    // call and 1 after the frames.
    system->ShowMainMenu([&] { ++finished; });
    EXPECT_EQ(finished, 0);
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(main->HasFocus());
    EXPECT_TRUE(system->MenusStack().empty());

    // Clears the "gain" of the first show, so that a second one could be told apart from it.
    main->calls.clear();
    system->ShowMainMenu([&] { ++finished; });
    EXPECT_EQ(finished, 2) << "already visible: at once";
    Frames(10);
    EXPECT_EQ(main->calls.end(), std::find(main->calls.begin(), main->calls.end(), "gain")) << "no focus again";

    system->HideMainMenu([&] { ++finished; });
    EXPECT_FALSE(main->HasFocus()) << "the focus goes at once";
    Frames(10);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(main->IsVisible());

    // Asks for a hide when there is nothing to hide, and without a callback. The expected outcome
    // is a warning.
    system->HideMainMenu(nullptr);
    Frames(2);
    EXPECT_TRUE(Logged(LogLevel::Warning, "#UI# Element MainMenu is already hidden. Hide operation ignored."));
}

// The main menu is taken away before Initialize, which is expected to report this once. No frame
// runs before the counter is compared with 2, so both callbacks must be called inside their
// requests.
TEST_F(UISystemTest, WithoutAMainMenuOneErrorAndTheCallbacksStillRun)
{
    system->_mainMenu = {};
    log->Clear();
    system->Initialize();
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    int finished = 0;
    system->ShowMainMenu([&] { ++finished; });
    system->HideMainMenu([&] { ++finished; });
    EXPECT_EQ(finished, 2);
}

TEST_F(UISystemTest, WithoutAnInputModuleOneErrorAndNoMarker)
{
    // Replaces the module injected in SetUp. The fixture still holds that module, so the last
    // check can confirm that showing a menu left its filter untouched.
    system->InjectDependencies(nullptr);
    log->Clear();
    system->Initialize();
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    RecordingMenu* a = NewMenu("A");
    Push(a);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_FALSE(module->clickableObject.has_value());
}

TEST_F(UISystemTest, TickReachesOnlyTheMainMenuAndTheTopMenu)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    Push(a);
    Push(b);
    system->ShowMainMenu(nullptr);
    Frames(10);
    // Showing the menus has filled their lists with focus calls, so they are emptied first.
    // Comparing with a single "tick" then proves that the menu was ticked exactly once and nothing
    // else happened to it.
    for (auto* m : {main, a, b}) m->calls.clear();
    system->Tick(0.1f);
    EXPECT_EQ(main->calls, (std::vector<std::string>{"tick"}));
    EXPECT_TRUE(a->calls.empty());
    EXPECT_EQ(b->calls, (std::vector<std::string>{"tick"}));
}

// A menu whose tick runs a piece of the test, to change the stack from inside the stack's own tick.
class ActingMenu : public RecordingMenu {
public:
    std::function<void()> onTick;

protected:
    void TickInternal(float deltaTime) override
    {
        // The base version records "tick" before the action runs, so the call is on the list
        // whatever the action does to the stack.
        RecordingMenu::TickInternal(deltaTime);
        if (onTick) onTick();
    }
};

// The tick keeps what it found between frames; a change made without any deletion must reach the very
// next menu it ticks: a main menu swapped in, and a menu stacked by the main menu's own tick (not
// visible yet, so the menu below it is no longer the top and is not ticked).
TEST_F(UISystemTest, TheTickFollowsTheMenusItIsGivenWithoutADeletion)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    Push(a);
    system->ShowMainMenu(nullptr);
    Frames(10);
    // Gives the system something to keep from a, as the top menu, and the first main menu; the
    // swap below must then make it outdated.
    system->Tick(0.01f);

    auto* object = platform::engine::GameObject::Create("ActingMain");
    // Repeats by hand what NewMenu does, because that helper creates a plain RecordingMenu. The
    // canvas and the group are added before the menu is initialised.
    object->AddComponent<platform::ui::Canvas>();
    object->AddComponent<platform::ui::CanvasGroup>();
    auto* acting = object->AddComponent<ActingMenu>();
    acting->Initialize();
    RecordingMenu* b = NewMenu("B");
    system->_mainMenu = acting;
    acting->onTick = [&] {
        system->ShowMenu(b);
        acting->onTick = nullptr;
    };
    for (auto* m : {main, a, b}) m->calls.clear();
    system->Tick(0.01f);
    EXPECT_EQ(acting->calls, (std::vector<std::string>{"tick"}));
    EXPECT_TRUE(main->calls.empty()) << "the main menu swapped out";
    EXPECT_EQ(system->TopMostMenu(), b);
    EXPECT_TRUE(a->calls.empty()) << "no longer the top";
    EXPECT_TRUE(b->calls.empty()) << "stacked, still showing";

    // Once its show has played out, b is both the top menu and visible, so the next tick must
    // reach it.
    Frames(10);
    b->calls.clear();
    system->Tick(0.01f);
    EXPECT_EQ(b->calls, (std::vector<std::string>{"tick"}));
}

TEST_F(UISystemTest, AMenuDestroyedWhileStackedIsDroppedWithAnError)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    Push(a);
    Push(b);
    platform::engine::Destroy(b->gameObject());
    // The frame lets the destruction take effect. The log is cleared after it, so the single error
    // comes from the tick that comes across the dead entry.
    Frames(1);
    log->Clear();
    system->Tick(0.01f);
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_EQ(system->TopMostMenu(), a);
    EXPECT_EQ(system->MenusStack(), (std::vector<ui::Menu*>{a}));
}

// After a tick that found the stack clean, one object dies before the next tick.
struct DyingObjectCase {
    const char* dies;                // "top", "below", "main" or "other"
    std::vector<std::string> stack;  // bottom first, after the next tick
    // Errors logged by that one tick: 1 when a stacked menu died, 0 when it was the main menu or
    // an unrelated object.
    std::size_t errors;
};

class UISystemDyingObjectTest : public UISystemTest, public ::testing::WithParamInterface<DyingObjectCase> {};

TEST_P(UISystemDyingObjectTest, TheNextTickSeesItAndTicksOnlyWhatLives)
{
    const DyingObjectCase& c = GetParam();
    Init();
    RecordingMenu* a = NewMenu("A");
    RecordingMenu* b = NewMenu("B");
    auto* other = platform::engine::GameObject::Create("Other");
    Push(a);
    Push(b);
    system->ShowMainMenu(nullptr);
    Frames(10);
    system->Tick(0.01f);
    // The raw pointer would dangle after the main menu is destroyed, while the handle then gives
    // null. It is therefore asked before the main menu is touched again.
    const platform::engine::Handle<ui::Menu> mainHandle(main);
    const std::string dies = c.dies;
    platform::engine::GameObject* victim = dies == "top"     ? b->gameObject()
                                           : dies == "below" ? a->gameObject()
                                           : dies == "main"  ? main->gameObject()
                                                             : other;
    platform::engine::Destroy(victim);
    Frames(1);
    // Goes through the system's list because a or b may be gone by now. The cast holds since both
    // menus pushed here are RecordingMenus.
    for (ui::Menu* m : system->MenusStack()) static_cast<RecordingMenu*>(m)->calls.clear();
    if (mainHandle.get()) main->calls.clear();
    log->Clear();

    system->Tick(0.01f);

    EXPECT_EQ(log->Count(LogLevel::Error), c.errors);
    std::vector<std::string> names;
    for (ui::Menu* m : system->MenusStack()) names.push_back(m->MenuName());
    EXPECT_EQ(names, c.stack);
    // An ASSERT, because the lines below dereference the top menu.
    ASSERT_NE(system->TopMostMenu(), nullptr);
    EXPECT_EQ(system->TopMostMenu()->MenuName(), c.stack.back());
    EXPECT_EQ(static_cast<RecordingMenu*>(system->TopMostMenu())->calls, (std::vector<std::string>{"tick"}));
    // A living main menu must have been ticked once as well. An empty handle is accepted only in
    // the case that destroyed it.
    if (ui::Menu* m = mainHandle.get()) EXPECT_EQ(static_cast<RecordingMenu*>(m)->calls, (std::vector<std::string>{"tick"}));
    else EXPECT_EQ(dies, "main");
}

// The stack is A with B above it. Losing the top leaves A and losing the one below leaves B, each
// with one error, while the other two cases keep both menus. The lambda turns the `dies` text into
// the name of the test.
INSTANTIATE_TEST_SUITE_P(Cases, UISystemDyingObjectTest,
                         ::testing::Values(DyingObjectCase{"top", {"A"}, 1u}, DyingObjectCase{"below", {"B"}, 1u},
                                           DyingObjectCase{"main", {"A", "B"}, 0u},
                                           DyingObjectCase{"other", {"A", "B"}, 0u}),
                         [](const ::testing::TestParamInfo<DyingObjectCase>& info) { return std::string(info.param.dies); });

TEST_F(UISystemTest, DisposeEmptiesTheStackWithoutHidingAnyMenu)
{
    Init();
    RecordingMenu* a = NewMenu("A");
    Push(a);
    system->Dispose();
    // Ten frames would be enough for a hide to finish, so a menu still visible afterwards shows
    // that none was started.
    Frames(10);
    EXPECT_TRUE(system->MenusStack().empty());
    EXPECT_TRUE(a->IsVisible());
}

TEST_F(UISystemTest, TaskInitializeUiInitialisesTheStackThenCompletes)
{
    auto* task = platform::engine::GameObject::Create("InitUi")->AddComponent<ui::TaskInitializeUi>();
    task->_uiSystem = system;
    // The main menu is made visible first, so that finding it hidden afterwards is evidence of the
    // initialisation. No frame runs after DoStart, so the task has to complete within that call.
    main->ShowInstantly();
    task->DoStart();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(main->IsVisible()) << "the stack's initialisation hides the main menu";
}

TEST_F(UISystemTest, TheInstallerBindsTheSceneInstance)
{
    auto* installer = platform::engine::GameObject::Create("Installer")->AddComponent<ui::DIUIInstaller>();
    installer->_uiSystem = system;
    auto container = platform::di::Container::Create();
    container->Install(*installer);
    // Compares addresses: the container must hand out the instance assigned to the installer, not
    // one it has created itself.
    EXPECT_EQ(container->TryResolve<ui::UISystem>().get(), system);
}

} // namespace
