/*
 * Checks how the game's UI system passes menu openings, clock events, the back key and ticks to
 * the parts around it, and in what order it starts and stops them. Test doubles for the game flow,
 * the gameplay relay and the interface parts append to one shared Trace, so a single comparison
 * covers both the calls and their order across objects. The fixture wires these doubles into the
 * system's fields and gives it a settings menu and a message popup with controllers. Tests clear
 * the trace between phases, so each expected list holds just the latest phase. Events for the
 * interface flow are recorded separately, in face->flow.events.
 */
#include "game/GameSystem.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "kernel/fsm/Fsm.h"
#include "ui/cinematics/DisasterCinematicMenu.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/FireHeader.h"
#include "ui/FireUISystem.h"
#include "ui/vip/SmallVipWidgetsController.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/SettingsMenuController.h"
#include "ui/popups/MessagePopupController.h"
#include "ui/popups/MessagePopup.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// The gameplay relay's calls, in the trace the game flow writes too.
class TracingRelay final : public meta::IGameplayEventsListener {
public:
    // The trace is held by reference and must outlive the relay.
    explicit TracingRelay(Trace& t) : trace(t) {}
    // These callbacks have to exist for the class to be concrete, but they stay empty so that
    // gameplay events add nothing to the expected traces.
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int, int) override {}
    void OnWaterTransferFinished(int, int) override {}
    void OnMenuOpen(ui::Menu& menu) override { trace.push_back("open " + menu.MenuName()); }
    void OnMenuClosed(ui::Menu& menu) override { trace.push_back("closed " + menu.MenuName()); }
    Trace& trace;
};

// A game flow that writes into the shared trace.
class GameFlow final : public gameuitest::RecordingFlow {
public:
    explicit GameFlow(Trace& t) : trace(t) {}
    // Replaces the recording of the base class, so events sent to the game flow land in the shared
    // trace, between the relay's entries.
    void SendEvent(const std::string& eventName) override { trace.push_back(eventName); }
    Trace& trace;
};

// Wraps a menu class so that its clock callbacks write the menu's name and the unit that elapsed.
// Set trace before any clock event, because the callbacks dereference it unchecked.
template <class Base>
struct ClockScreen : Base {
    Trace* trace = nullptr;
    void OnGameDayElapsed(int) override { trace->push_back(this->MenuName() + " day"); }
    void OnGameHourElapsed(int) override { trace->push_back(this->MenuName() + " hour"); }
    void OnGameMinuteElapsed(int) override { trace->push_back(this->MenuName() + " minute"); }
};

// Each part of the interface writes its initialisation and disposal into the shared trace.
template <class Base>
struct Traced : Base {
    Trace* trace = nullptr;
    std::string label;
    void InitializeInternal() override
    {
        // The label is written before the base runs, so a part appears in the trace ahead of
        // anything its own initialisation sets off.
        trace->push_back(label + " init");
        Base::InitializeInternal();
    }
    void DisposeInternal() override
    {
        trace->push_back(label + " dispose");
        Base::DisposeInternal();
    }
};
// The flow's parts hold no services here, so they only write.
template <class Base>
struct TracedOnly : Base {
    Trace* trace = nullptr;
    std::string label;
    void InitializeInternal() override { trace->push_back(label + " init"); }
    void DisposeInternal() override { trace->push_back(label + " dispose"); }
};
// Enable is traced as well and then passed on to the real state machine, which lets the order test
// see that the flow is enabled straight after its initialisation.
struct TracedFlow : TracedOnly<kernel::Fsm> {
    void Enable() override
    {
        trace->push_back(label + " enable");
        kernel::Fsm::Enable();
    }
};

class FireUISystemTest : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        system = face->system;
        auto* gameObject = platform::engine::GameObject::Create("GameSystem");
        gameSystem = gameObject->AddComponent<game::GameSystem>();
        gameSystem->SetFlows(&gameFlow, nullptr);
        // The game object owns the component, so the shared pointer gets a deleter that does
        // nothing; an ordinary one would delete the component a second time.
        system->_gameSystem = std::shared_ptr<game::GameSystem>(gameSystem, [](game::GameSystem*) {});
        system->_gameplayEventsListener = relay;
        // A real audio source is attached so that tests can count plays and look at the last clip.
        // The two sounds are given as resource paths, while a clip's name is just the last part of
        // its path.
        source = system->gameObject()->AddComponent<platform::engine::AudioSource>();
        system->_audioSource = source;
        system->_menuOpenSound = "audio/clips/ui_menu_open";
        system->_menuCloseSound = "audio/clips/ui_menu_close";
        settings = face->Menu<ui::SettingsMenu>("SettingsMenu");
        // Control fills the system's own controller slot, and the fixture then keeps a second
        // shared reference to the same controller.
        face->Control(system->settingsMenuControler, settings);
        settingsController = system->settingsMenuControler;
        message = face->Menu<ui::MessagePopup>("MessagePopup");
        face->Control(system->messagePopupController, message);
        messageController = system->messagePopupController;
    }
    void TearDown() override
    {
        face.reset();
        FrameworkFixture::TearDown();
    }

    // Keep trace declared first: gameFlow and relay bind to it during construction, and members
    // are destroyed in reverse order, so it also outlives them.
    Trace trace;
    // The system reaches this flow through a raw pointer given to SetFlows, so it is declared
    // before face and system and is destroyed after them.
    GameFlow gameFlow{trace};
    std::shared_ptr<TracingRelay> relay = std::make_shared<TracingRelay>(trace);
    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<ui::FireUISystem> system;
    game::GameSystem* gameSystem = nullptr;
    platform::engine::AudioSource* source = nullptr;
    ui::SettingsMenu* settings = nullptr;
    std::shared_ptr<ui::SettingsMenuController> settingsController;
    ui::MessagePopup* message = nullptr;
    std::shared_ptr<ui::MessagePopupController> messageController;
};

TEST_F(FireUISystemTest, OpeningsAndClosingsReachTheGameFlowAndTheRelayInTheirOrder)
{
    settingsController->ShowMenu();
    // A single frame separates the two notices: the game flow hears of the opening as the show
    // starts, the relay not until it has finished.
    Frames(1);
    EXPECT_EQ(trace, (Trace{"MENU_OPEN"})) << "at the first frame of the show";
    EXPECT_TRUE(settings->IsTransitioning());
    Frames(6);
    EXPECT_EQ(trace, (Trace{"MENU_OPEN", "open SettingsMenu"}));
    EXPECT_EQ(source->playCount(), 1) << "the open clip";

    trace.clear();
    // The popup opens over the settings menu, which stays stacked. MENU_OPEN is therefore sent
    // again, but closing the popup does not send LAST_MENU_CLOSED.
    messageController->Show(nullptr);
    Frames(7);
    messageController->HideMenu();
    Frames(7);
    EXPECT_EQ(trace, (Trace{"MENU_OPEN", "open MessagePopup", "closed MessagePopup"}))
        << "a popup closed over a menu leaves the game flow alone";
    // One play for the settings menu plus the popup's opening and closing makes three.
    EXPECT_EQ(source->playCount(), 3) << "the clips play for popups too";

    trace.clear();
    // This empties the stack, so the relay's notice is followed by LAST_MENU_CLOSED.
    settingsController->HideMenu();
    Frames(7);
    EXPECT_EQ(trace, (Trace{"closed SettingsMenu", "LAST_MENU_CLOSED"}));
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "ui_menu_close");
}

TEST_F(FireUISystemTest, TheClockReachesTheTopMenuAndTheMainMenuOnlyOnADay)
{
    auto* main = face->Menu<ClockScreen<ui::FireMainMenu>>("MainMenu");
    main->trace = &trace;
    // The main menu is known to the system through this field and is never pushed on the stack, so
    // its day entry cannot come from being the top menu.
    system->_mainMenu = main;
    auto* top = face->Menu<ClockScreen<ui::SettingsMenu>>("Top");
    top->trace = &trace;
    system->ShowMenu(top);
    Frames(7);

    // Minute and hour reach the top menu alone, while the day goes to the main menu first and then
    // to the top one.
    system->OnGameMinuteElapsed(1);
    system->OnGameHourElapsed(100);
    system->OnGameDayElapsed(0);
    EXPECT_EQ(trace, (Trace{"MENU_OPEN", "open Top", "Top minute", "Top hour", "MainMenu day", "Top day"}));

    // A plain menu on top takes no clock events; the main menu still has its day.
    auto* plain = face->Menu<frameworktest::RecordingMenu>("Plain");
    plain->Initialize();
    // Top is still stacked underneath, so its absence from the next trace shows that clock events
    // do not fall through to a lower menu.
    system->ShowMenu(plain);
    Frames(7);
    trace.clear();
    system->OnGameHourElapsed(200);
    system->OnGameDayElapsed(0);
    EXPECT_EQ(trace, (Trace{"MainMenu day"}));
}

TEST_F(FireUISystemTest, TheBackKeyWithNothingStackedAsksTheFlow)
{
    // Presses and releases Escape. A frame passes after the key is queued so that the input state
    // holds it when the system ticks, and another after the release so that the next call counts
    // as a new press.
    auto back = [&] {
        platform::engine::Input::Current().QueueKeyDown(platform::engine::KeyCode::Escape);
        Frames(1, 0.01f);
        system->Tick(0.01f);
        platform::engine::Input::Current().QueueKeyUp(platform::engine::KeyCode::Escape);
        Frames(1, 0.01f);
    };
    back();
    EXPECT_EQ(face->flow.events, (std::vector<std::string>{"CLOSE_BUTTON_CLICKED"}));

    // Over a popup the back key is the popup's own close event, which no flow state answers.
    messageController->Show(nullptr);
    Frames(7);
    back();
    EXPECT_EQ(face->flow.events, (std::vector<std::string>{"CLOSE_BUTTON_CLICKED", "POPUP_CLOSE_BUTTON_CLICKED"}));
    // The event alone closes nothing, so the popup stays up.
    EXPECT_TRUE(messageController->IsVisible());
}

// The tick keeps the bar and the flow it found between frames; a bar swapped in and a flow set without
// any deletion are the ones the next tick reaches.
TEST_F(FireUISystemTest, TheTickReachesTheBarAndTheFlowItIsGivenWithoutADeletion)
{
    struct CountingFlow : gameuitest::RecordingFlow {
        int ticks = 0;
        void Tick(float) override { ++ticks; }
    };
    // Creates a bar on an object of its own; it takes part once it is assigned to _header.
    const auto bar = [](const char* name) {
        return platform::engine::GameObject::Create(name)->AddComponent<ui::FireHeader>();
    };
    ui::FireHeader* first = bar("FirstBar");
    system->_header = first;
    CountingFlow one;
    system->SetFlow(&one);
    // The step of 0.25 has an exact float value, and a bar ticked twice would show 0.5.
    system->Tick(0.25f);
    EXPECT_FLOAT_EQ(first->TimeElapsed(), 0.25f);
    EXPECT_EQ(one.ticks, 1);

    ui::FireHeader* second = bar("SecondBar");
    system->_header = second;
    CountingFlow two;
    system->SetFlow(&two);
    system->Tick(0.25f);
    EXPECT_FLOAT_EQ(first->TimeElapsed(), 0.25f) << "swapped out";
    EXPECT_FLOAT_EQ(second->TimeElapsed(), 0.25f);
    EXPECT_EQ(one.ticks, 1);
    EXPECT_EQ(two.ticks, 1);
    // The counting flows are locals, so the system is pointed back at the fixture's flow before
    // they go out of scope.
    system->SetFlow(&face->flow);
}

TEST_F(FireUISystemTest, TheMainMenuTakesTheTopBarsPlaceWithANotchAndWithout)
{
    struct Case {
        bool notch;
        float top;
    };
    // The screen settings are shared by the whole process, so each pass sets them in full before
    // it builds its objects.
    for (const Case& c : {Case{true, 0.0f}, Case{false, 80.0f}}) {
        SCOPED_TRACE(c.notch ? "notch" : "no notch");
        platform::engine::Screen::SetIsEditor(c.notch);
        platform::engine::Screen::SetResolution(1080, c.notch ? 2340 : 1920);
        platform::engine::Screen::SetSafeArea({0.0f, 0.0f, 1080.0f, c.notch ? 2340.0f : 1920.0f});
        auto& whole = platform::ui::RectTransform::Of(*system->gameObject());
        whole.SetSizeDelta({1080.0f, 1920.0f});
        auto* menus = platform::engine::GameObject::Create("Menus", system->transform());
        auto* bar = platform::engine::GameObject::Create("Bar", system->transform());
        system->_uiContainer = &whole;
        system->_menusContainer = &platform::ui::RectTransform::Of(*menus);
        system->_topBarRect = &platform::ui::RectTransform::Of(*bar);
        auto* main = face->Menu<ui::FireMainMenu>("MainMenu");
        auto& rect = platform::ui::RectTransform::Of(*main->gameObject());
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        // With a zero size delta both offsets start equal to this position, (12, 300). The
        // expected values can therefore come only from Initialize moving the rect.
        rect.SetAnchoredPosition({12.0f, 300.0f});
        system->_mainMenu = main;

        system->Initialize();
        EXPECT_FLOAT_EQ(rect.offsetMin().x, 0.0f) << "the top bar's x";
        EXPECT_FLOAT_EQ(rect.offsetMin().y, 0.0f) << "down to the bottom of the screen";
        EXPECT_FLOAT_EQ(rect.offsetMax().y, c.top) << "up to where the top bar sits";
        // Both passes use the same system, so it is disposed and the pass's objects are destroyed,
        // with a frame in between, before the next layout is built.
        system->Dispose();
        platform::engine::Destroy(main->gameObject());
        platform::engine::Destroy(menus);
        platform::engine::Destroy(bar);
        Frames(1);
    }
    // Puts the shared screen state back for later tests. The safe area needs no reset, as the last
    // case already leaves it at 1080 by 1920.
    platform::engine::Screen::SetIsEditor(false);
    platform::engine::Screen::SetResolution(1080, 1920);
}

TEST_F(FireUISystemTest, AControllerWithoutItsMenuIsLoggedOnceAndLeftOut)
{
    const auto before = system->Controllers().size();
    // The list is asked for a second time on purpose: a message written on every call would then
    // appear twice.
    system->Controllers();
    int lines = 0;
    for (const auto& line : log->Texts())
        if (line == "#UI# WorkshopMenuController has no menu; FireUISystem leaves it out.") ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(before, 2u) << "only the two controllers with menus take part";
}

TEST_F(FireUISystemTest, InitialisesAndDisposesItsPartsInTheirFixedOrder)
{
    // Gives a part its trace and label and returns the same pointer, so it can wrap a creation
    // inside an assignment. Parts must pass through here before Initialize, since their overrides
    // use trace unchecked.
    auto traced = [&](auto* part, const char* label) {
        part->trace = &trace;
        part->label = label;
        return part;
    };
    auto* flowObject = platform::engine::GameObject::Create("UIFlow", system->transform());
    system->uiFlow = traced(flowObject->AddComponent<TracedFlow>(), "flow");
    auto* headerObject = platform::engine::GameObject::Create("Header", system->transform());
    system->_header = traced(headerObject->AddComponent<TracedOnly<ui::FireHeader>>(), "header");
    auto* vipObject = platform::engine::GameObject::Create("VipBar", system->transform());
    system->_vipBar = traced(vipObject->AddComponent<TracedOnly<ui::SmallVipWidgetsController>>(), "vip bar");
    system->prestigeLoadingScreen = traced(face->Menu<TracedOnly<ui::PrestigeLoadingScreen>>("PrestigeLoadingScreen"), "loading screen");
    auto* main = traced(face->Menu<Traced<ui::SettingsMenu>>("MainMenu"), "main menu");
    system->_mainMenu = main;
    // The traced controllers are built by hand, so menu and uiSystem have to be filled in here.
    // Each takes over a controller slot of the system, and the settings and message ones reuse the
    // menus made in SetUp.
    auto settingsTraced = std::make_shared<Traced<ui::SettingsMenuController>>();
    traced(settingsTraced.get(), "settings");
    settingsTraced->menu = platform::engine::Handle<ui::SettingsMenu>::From(settings);
    settingsTraced->uiSystem = system.get();
    system->settingsMenuControler = settingsTraced;
    auto overlay = std::make_shared<Traced<ui::DisasterCinematicMenuController>>();
    traced(overlay.get(), "disaster overlay");
    overlay->menu = platform::engine::Handle<ui::DisasterCinematicMenu>::From(
        face->Menu<ui::DisasterCinematicMenu>("DisasterCinematicMenu"));
    overlay->uiSystem = system.get();
    system->disasterCinematicMenuController = overlay;
    auto popup = std::make_shared<Traced<ui::MessagePopupController>>();
    traced(popup.get(), "message popup");
    popup->menu = platform::engine::Handle<ui::MessagePopup>::From(message);
    popup->uiSystem = system.get();
    system->messagePopupController = popup;

    system->Initialize();
    EXPECT_EQ(trace, (Trace{"flow init", "flow enable", "header init", "settings init", "vip bar init",
                            "disaster overlay init", "loading screen init", "message popup init", "main menu init"}));
    EXPECT_FALSE(main->IsVisible()) << "the main menu waits hidden for the flow";

    trace.clear();
    // Disposal runs in the same order as initialisation, not in reverse. The main menu is traced
    // too, so its missing entry shows that Dispose does not reach its DisposeInternal.
    system->Dispose();
    EXPECT_EQ(trace, (Trace{"flow dispose", "header dispose", "settings dispose", "vip bar dispose",
                            "disaster overlay dispose", "loading screen dispose", "message popup dispose"}));
}

} // namespace
