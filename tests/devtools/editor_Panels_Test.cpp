// The standard debug panels over fakes, worked through the GUI driver: the echo call over a scripted
// call engine, the account switches against a recording restart graph, the two test panels, and
// what each panel shows while a service it needs is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/editor/CoreServerGameEditorMenu.h"
#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorSettings.h"
#include "devtools/editor/InAppGameEditorMenu.h"
#include "devtools/editor/PlayerInfoGameEditorMenu.h"
#include "devtools/editor/TestUIGameEditorMenu.h"
#include "kernel/Kernel.h"
#include "kernel/KernelSettings.h"
#include "kernel/RestartManager.h"
#include "kernel/SceneModel.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "kernel/tasks_Support.h"
#include "meta/purchases/InGameSystem.h"
#include "platform/di/Container.h"
#include "platform/di/MonoInstaller.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GuiDriver.h"
#include "platform/gui/ImmediateGui.h"
#include "server/UserModel.h"
#include "server/calls/CallEcho.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/IWebCallEngine.h"
#include "server/calls_Support.h"
#include "server/gamedata/GameStaticModel.h"

namespace {

using namespace devtools;
using platform::di::Container;
using platform::engine::GameObject;
using platform::engine::LogLevel;
using platform::gui::GuiDriver;
using platform::gui::GuiNodeKind;
using platform::gui::ImmediateGui;

// The engine as the panel's calls see it: it keeps every call handed over, and the test ends them.
class ScriptedCallEngine final : public server::IWebCallEngine {
public:
    // Nothing is sent or answered here. Calls queue in hand-over order, and that position is the
    // index End() takes.
    void AddNewCall(std::shared_ptr<server::CallBase> call) override { calls.push_back(std::move(call)); }
    void InitEngine() override {}
    void Stop() override {}
    // Plays the server's answer to the call at a zero-based position. The result is stored first
    // so that ProcessResult() finds it. The call stays in the list, so later indexes do not shift
    // and call 1 may be ended before call 0. An index past the end throws from at() instead of
    // reading stray memory.
    void End(size_t index, std::int32_t result)
    {
        server::CallBase& call = *calls.at(index);
        call.result = result;
        call.ProcessResult();
    }
    std::vector<std::shared_ptr<server::CallBase>> calls;
};

// The scene context's one installer: the bindings the case asks for.
struct CaseInstaller final : platform::di::MonoInstaller {
    // May be left empty, in which case the context installs no bindings.
    std::function<void(Container&)> install;
    void InstallBindings(Container& c) override
    {
        if (install) install(c);
    }
};

// Fixture that builds a whole small application per world. SetUp() makes the first one, and
// table-driven tests call Make() again for each row, so no row sees the panels, log entries or
// calls of the row before. The usual order is Make(), then the scene objects and Context(), then
// Overlay(), then a GuiDriver on the new application.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { Make(); }
    void TearDown() override { Drop(); }

public:  // the cases' set-up lambdas reach these through a plain reference
    // A fresh application with no scene context and no overlay yet.
    void Make()
    {
        // Make() may run several times in one test, so the previous world is taken down first.
        // Drop() also copes with a fixture that has built nothing yet: its null and empty checks
        // skip what is not there.
        Drop();
        static int serial = 0;
        // The process id keeps parallel test processes apart and the static counter keeps worlds
        // within one process apart, giving names that end in "_1", "_2" and so on after the id.
        folder = std::filesystem::temp_directory_path() /
                 ("editor_panels_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(folder / "content");
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.developmentBuild = true;
        // An empty content root: the project container stays empty instead of the game's.
        o.contentRoot = (folder / "content").string();
        o.dataFolder = (folder / "data").string();
        app = std::make_unique<platform::engine::Application>(o);
        platform::engine::Screen::SetResolution(1080, 1920);
        // The bus and the engine are new for each world, so call indexes start at 0 again and
        // subscribers of an earlier world are not on this bus.
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
        engine = std::make_shared<ScriptedCallEngine>();
        // The journal is shared beyond this fixture. Clearing it and the log here is what lets
        // Restarts() and Errors() give exact counts for the current world.
        taskstest::Journal().clear();
        log.Clear();
    }
    void Drop()
    {
        // The open panel is closed while the overlay still exists, so this has to come before the
        // application is reset.
        if (GameEditor* editor = GameEditor::instance()) editor->ClearMenu();
        // A call keeps its engine, and the engine keeps the calls it was handed: let go of them here.
        if (engine) engine->calls.clear();
        app.reset();
        // The shared panels keep what they resolved; every case starts from new ones.
        TestUIGameEditorMenu::SetInstance(nullptr);
        TestUIGameEditorMenu2::SetInstance(nullptr);
        CoreServerGameEditorMenu::SetInstance(nullptr);
        PlayerInfoGameEditorMenu::SetInstance(nullptr);
        InAppGameEditorMenu::SetInstance(nullptr);
        // The folder goes last, after the application that was given its paths. The check matters
        // on the first Make(), when no folder has been chosen yet.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // Builds a scene context whose container is filled by the given function. The function is
    // stored on the installer before the SceneContext component is added, because callers use the
    // container as soon as this returns, with no Step() in between.
    GameObject* Context(std::function<void(Container&)> install)
    {
        auto* object = GameObject::Create("Context");
        object->AddComponent<CaseInstaller>()->install = std::move(install);
        object->AddComponent<platform::di::SceneContext>();
        return object;
    }
    // The object must come from Context(): the component lookup is dereferenced without a check.
    std::shared_ptr<Container> ContainerOf(GameObject* context)
    {
        return context->GetComponent<platform::di::SceneContext>()->GetContainer();
    }
    // The overlay, shown, with the standard panels registered when it starts.
    void Overlay()
    {
        auto* object = GameObject::Create("GameEditor");
        auto* editor = object->AddComponent<GameEditor>();
        // Settings and injection are supplied by hand, so the overlay also works in worlds that
        // have no scene context to inject it.
        editor->settings = std::make_shared<GameEditorSettings>();
        editor->OnInject();
        // Added after the overlay, since registration needs a live one and otherwise logs an
        // error, as PanelRegister shows.
        object->AddComponent<GameEditorRegister>();
        editor->isShown = true;
        // After these two frames the panels are registered and the bar has been drawn, so a test
        // can read frame() or press a bar button straight away.
        Step();
        Step();
    }

    // What the echo call needs to be made and sent; `echo` false leaves its type out of the factory.
    void CallServices(Container& c, bool echo = true)
    {
        // The fixture's own engine is bound, not a new one, so every call the panels send turns up
        // in engine->calls.
        c.Bind<server::IWebCallEngine>().FromInstance(std::static_pointer_cast<server::IWebCallEngine>(engine));
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(
                std::make_shared<callstest::RecordingAnalytics>(nullptr)));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
            std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<server::IHoursDifferenceSource>().FromInstance(
            std::static_pointer_cast<server::IHoursDifferenceSource>(std::make_shared<callstest::FixedHours>()));
        c.Bind<server::CallFactory>().AsSingle();
        // Leaving this out still gives the panel a CallFactory, so it opens normally and the
        // failure comes only when a call is to be made.
        if (echo) c.BindFactory<server::CallEcho::Factory>().NonLazy();
    }

    void Step() { app->Step(1.0f / 60.0f); }
    GameEditor& editor() { return *GameEditor::instance(); }
    // This is the last finished pass. A value changed directly on a panel, or by an answered call,
    // is not visible here until another Step(). Node pointers taken from it should be used before
    // the next pass is drawn.
    const platform::gui::GuiFrame& frame() const { return ImmediateGui::Of(*app).lastFrame(); }
    bool Shows(std::string_view label) const { return frame().Find(label, GuiNodeKind::Label) != nullptr; }
    bool HasButton(std::string_view caption) const { return frame().Find(caption, GuiNodeKind::Button) != nullptr; }
    std::string Field(std::string_view row) const
    {
        // A missing field yields a marker text, so it cannot be mistaken for a field that is
        // present but empty.
        const auto* n = frame().Find(row, GuiNodeKind::Field);
        return n ? n->text : "<no field>";
    }
    // Counts error entries that contain the text since the log was last cleared. An entry counts
    // once even if the text occurs in it twice.
    size_t Errors(std::string_view part) const
    {
        size_t n = 0;
        for (const auto& t : log.Texts(LogLevel::Error)) n += t.find(part) != std::string::npos;
        return n;
    }
    // Closes the open panel with its bar button and opens it again.
    void Reopen(GuiDriver& driver, const std::string& name)
    {
        // The named panel must be open at this point. If it were closed, the same two presses
        // would open it and then close it.
        driver.Press(name);
        driver.Press(name);
    }

    // Declared before the application so that it is destroyed after it: members are destroyed in
    // reverse order.
    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<ScriptedCallEngine> engine;
};

// --- registration ---

TEST_F(PanelTest, TheBarHoldsTheRegisteredPanelsInOrderAndTheSecondTestPanelHasNoButton)
{
    Overlay();
    std::vector<std::string> bar;
    for (const IGameEditorMenu* menu : editor().menuBar()) bar.push_back(menu->name());
    EXPECT_EQ(bar, (std::vector<std::string>{"TestUI", "CoreServer", "InApp", "Player"}));
    std::vector<std::string> drawn;
    // No panel is open yet, so the buttons in the frame are exactly those of the bar. Comparing
    // the full list also proves that TestUI2 is not drawn.
    for (const auto& n : frame())
        if (n.kind == GuiNodeKind::Button) drawn.push_back(n.text);
    EXPECT_EQ(drawn, bar);
    editor().StartNewMenuStack("TestUI2");  // registered all the same
    EXPECT_EQ(editor().currentMenuName(), "TestUI2");
}

TEST_F(PanelTest, APanelReplacedThroughItsSetterStaysAliveWhileTheOverlayHoldsIt)
{
    Overlay();
    // A weak pointer watches the panel without keeping it alive. Once the shared instance is
    // reset, the panel survives only if the overlay owns it too.
    std::weak_ptr<CoreServerGameEditorMenu> registered = CoreServerGameEditorMenu::instance();
    CoreServerGameEditorMenu::SetInstance(nullptr);
    ASSERT_FALSE(registered.expired());
    GuiDriver(*app).Press("CoreServer");
    EXPECT_TRUE(Shows("No scene context"));
    // The opened panel must be the very object registered earlier, not a new one made by a later
    // instance() call.
    EXPECT_EQ(editor().GetCurrentMenu(), registered.lock().get());
}

TEST(PanelRegister, WithNoLiveOverlayNothingIsRegistered)
{
    platform::engine::LogCapture log;
    platform::engine::ApplicationOptions o;
    o.consoleLog = false;
    platform::engine::Application app(o);
    // This world has no GameEditor at all. The component reports that when the next frame runs,
    // hence the Step() before the check.
    GameObject::Create("Register")->AddComponent<GameEditorRegister>();
    app.Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameEditorRegister: no live debug overlay"));
}

// --- a missing service ---

TEST_F(PanelTest, APanelMissingAServiceShowsOneLabelLogsAtEachOpeningAndTriesAgain)
{
    struct Case {
        const char* panel;
        // Sets up the scene context, or none, before the overlay starts.
        std::function<void(PanelTest&)> world;
        // The text is looked for twice: as a label in the frame and as part of an error entry in
        // the log.
        const char* label;
        const char* content;  // a button of the panel's own content, absent while the label shows
    };
    // For one panel the rows run from the poorest world to the richest. TestUI, for example, goes
    // from no context, to a context without a kernel, to a kernel without a current scene. Each
    // row therefore gets past the check of the row before and stops at the next one.
    const std::vector<Case> cases = {
        {"CoreServer", [](PanelTest&) {}, "No scene context", "Echo"},
        {"CoreServer", [](PanelTest& t) { t.Context([](Container& c) { c.Bind<kernel::GameSettings>().AsSingle(); }); },
         "No call factory", "Echo"},
        {"TestUI", [](PanelTest&) {}, "No scene context", "TestUI2"},
        {"TestUI", [](PanelTest& t) { t.Context([](Container&) {}); }, "No Kernel", "TestUI2"},
        {"TestUI",
         [](PanelTest& t) {
             // A kernel that never initialised has no current scene.
             auto* kernel = GameObject::Create("Kernel")->AddComponent<kernel::Kernel>();
             t.Context([kernel](Container& c) {
                 c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
                 c.Bind<kernel::Kernel>().FromInstance(kernel);
             });
         },
         "No current scene", "TestUI2"},
        {"Player", [](PanelTest&) {}, "No scene context", "Register"},
        {"InApp", [](PanelTest&) {}, "No scene context", "\u25B7 InGames"},
        {"InApp",
         [](PanelTest& t) {
             t.Context([](Container& c) {
                 c.Bind<server::gamedata::IGameStaticModel>().FromInstance(
                     std::static_pointer_cast<server::gamedata::IGameStaticModel>(std::make_shared<server::gamedata::GameStaticModel>()));
             });
         },
         "No in-game purchase system", "\u25B7 InGames"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.panel) + ": " + k.label);
        // A new world also empties the log, which is why every row can expect exactly 1 and then 2
        // errors.
        Make();
        k.world(*this);
        Overlay();
        GuiDriver driver(*app);
        ASSERT_NO_THROW(driver.Press(k.panel));
        EXPECT_TRUE(Shows(k.label));
        EXPECT_FALSE(HasButton(k.content));
        EXPECT_EQ(Errors(k.label), 1u);
        Step();
        EXPECT_EQ(Errors(k.label), 1u);  // once per opening, not per pass
        // The closing press logs nothing and the opening press logs once, taking the count from 1
        // to 2.
        Reopen(driver, k.panel);
        EXPECT_TRUE(Shows(k.label));
        EXPECT_EQ(Errors(k.label), 2u);
    }

    // The next opening looks again: a context that arrived meanwhile serves the panel.
    Make();
    GameObject* bare = Context([](Container&) {});
    Overlay();
    GuiDriver driver(*app);
    driver.Press("CoreServer");
    ASSERT_TRUE(Shows("No call factory"));
    // The bare context is destroyed and a frame is run before its replacement is built, so the
    // panel cannot find the old container when it opens again.
    platform::engine::Destroy(bare);
    Step();
    // Built in the overlay's own scene, this context injects the overlay too.
    Context([this, settings = editor().settings](Container& c) {
        CallServices(c);
        // Injecting the overlay needs its settings to be bound. Binding the instance it already
        // holds means it keeps the same settings afterwards.
        c.Bind<GameEditorSettings>().FromInstance(settings);
    });
    Reopen(driver, "CoreServer");
    EXPECT_TRUE(Shows("Not sent"));
    driver.Press("Echo");
    // A call that reaches the engine proves the panel resolved a working factory and did not
    // merely change its label.
    EXPECT_EQ(engine->calls.size(), 1u);
}

// --- the core-server panel ---

TEST_F(PanelTest, TheEchoStatusFollowsEachCallToItsEnd)
{
    // The digit is the position of the call in engine->calls, not the result. Succeed0 is End(0,
    // 1) and Fail0 is End(0, 0).
    enum class Act { Echo, Succeed0, Fail0, Succeed1, Reopen };
    struct Beat {
        Act act;
        const char* status;
    };
    struct Case {
        const char* name;
        std::vector<Beat> beats;
        // How many calls the engine must hold once the beats are done. Reopening the panel must
        // neither add nor drop any.
        size_t calls;
    };
    // The status belongs to the last answer that arrives, not to the last call sent. With two
    // presses, call 1 succeeds and the label reads "echo success"; call 0 then fails and the label
    // changes to "echo fail". Reopening puts the label back to "Not sent", yet the call already on
    // its way still reports: its answer turns the label to "echo success".
    const std::vector<Case> cases = {
        {"answered with result 1", {{Act::Echo, "Sent, not replied"}, {Act::Succeed0, "echo success"}}, 1},
        {"answered otherwise", {{Act::Echo, "Sent, not replied"}, {Act::Fail0, "echo fail"}}, 1},
        {"two presses, the later answer last",
         {{Act::Echo, "Sent, not replied"},
          {Act::Echo, "Sent, not replied"},
          {Act::Succeed1, "echo success"},
          {Act::Fail0, "echo fail"}},
         2},
        {"reopened while on its way",
         {{Act::Echo, "Sent, not replied"}, {Act::Reopen, "Not sent"}, {Act::Succeed0, "echo success"}},
         1},
        {"a second press after a failure",
         {{Act::Echo, "Sent, not replied"}, {Act::Fail0, "echo fail"}, {Act::Echo, "Sent, not replied"},
          {Act::Succeed1, "echo success"}},
         2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Make();
        Context([this](Container& c) { CallServices(c); });
        Overlay();
        GuiDriver driver(*app);
        driver.Press("CoreServer");
        EXPECT_TRUE(Shows("Not sent"));
        for (const Beat& beat : k.beats) {
            switch (beat.act) {
            case Act::Echo: driver.Press("Echo"); break;  // the press's own pass shows the new status
            // An answer arrives outside any drawing pass, so a Step() has to follow before the
            // label can show it. The comma keeps that order.
            case Act::Succeed0: engine->End(0, 1), Step(); break;
            case Act::Fail0: engine->End(0, 0), Step(); break;
            case Act::Succeed1: engine->End(1, 1), Step(); break;
            case Act::Reopen: Reopen(driver, "CoreServer"); break;
            }
            // On failure the message adds the panel's own text, which tells a wrong status from a
            // right one that was not drawn.
            EXPECT_TRUE(Shows(beat.status)) << "expected " << beat.status << ", shown "
                                            << CoreServerGameEditorMenu::instance()->echoText();
        }
        ASSERT_EQ(engine->calls.size(), k.calls);
        for (const auto& call : engine->calls) {
            EXPECT_EQ(call->command(), "echo");
            // A fatal check, because the at() on the next line would throw if the parameter were
            // missing.
            ASSERT_TRUE(call->callParameters.count("voice"));
            EXPECT_EQ(call->callParameters.at("voice").ToText(), "Echo test string");
        }
    }
}

TEST_F(PanelTest, AnEchoTheFactoryCannotMakeFailsAtOnce)
{
    Context([this](Container& c) { CallServices(c, false); });
    Overlay();
    GuiDriver driver(*app);
    driver.Press("CoreServer");
    driver.Press("Echo");
    // The press alone is enough to show the failure: no answer is played, the engine received
    // nothing and no last call is kept.
    EXPECT_TRUE(Shows("echo fail"));
    EXPECT_TRUE(engine->calls.empty());
    EXPECT_EQ(CoreServerGameEditorMenu::instance()->lastCall(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CallFactory::Create doesn't contains definition for"));
}

// --- the player panel ---

class PlayerPanelTest : public PanelTest {
protected:
    // The player's services, and a restart manager whose graph holds one recording step.
    void World(const std::string& storedId)
    {
        // The same id goes into the static model and the user model, so the panel's ID label and
        // its LocalUserId field start out with equal text.
        staticModel = std::make_shared<server::gamedata::GameStaticModel>();
        // The order matters: the resource section is expected to list coins before gems. No
        // amounts are given to the user, so both read 0.
        staticModel->SetResource("coins", std::make_shared<server::gamedata::ResourceStaticModel>());
        staticModel->SetResource("gems", std::make_shared<server::gamedata::ResourceStaticModel>());
        staticModel->SetLocalUserId(storedId);
        user = std::make_shared<server::UserModel>();
        user->id_user = storedId;
        GameObject* context = Context([this](Container& c) {
            c.Bind<server::gamedata::IGameStaticModel>().FromInstance(
                std::static_pointer_cast<server::gamedata::IGameStaticModel>(staticModel));
            c.Bind<server::UserModel>().FromInstance(user);
            c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
                std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        });
        auto settings = std::make_shared<kernel::TaskManagerSettings>();
        graph = GameObject::Create("RestartGraph")->AddComponent<kernel::TaskManager>();
        // The graph and its step share one settings object.
        graph->settings = settings;
        auto* step = GameObject::Create("RestartStep")->AddComponent<taskstest::RecordingTask>();
        step->settings = settings;
        step->isBoot = true;
        step->hold = true;
        graph->tasks.push_back(platform::engine::Handle<kernel::Task>::From(step));
        auto* restart = GameObject::Create("RestartManager")->AddComponent<kernel::RestartManager>();
        restart->restartTasks = platform::engine::Handle<kernel::TaskManager>::From(graph);
        // The restart manager is not created by the container, so it is injected by hand to
        // receive the bus bound above. This must happen before a button is pressed, or the account
        // event would find no listener. The overlay comes last, when the services are ready.
        ContainerOf(context)->Inject(*restart);
        Overlay();
    }
    // Each start of the recording step adds one exact journal line, so the number of such lines is
    // the number of times the restart graph ran in this world.
    int Restarts() const
    {
        return static_cast<int>(std::count(taskstest::Journal().begin(), taskstest::Journal().end(), "start RestartStep"));
    }

    std::shared_ptr<server::gamedata::GameStaticModel> staticModel;
    std::shared_ptr<server::UserModel> user;
    // Points to a component of the scene and does not own it. It is stale once Drop() resets the
    // application and is set again by World().
    kernel::TaskManager* graph = nullptr;
};

TEST_F(PlayerPanelTest, TheAccountButtonsStoreTheIdAndRunTheRestartOncePerPress)
{
    struct Case {
        const char* name;
        // No value and an empty text differ here: without a value the field keeps the stored
        // "user-1", while "" replaces it with nothing. Relogin then stores "user-1" in the first
        // case and "" in the second.
        std::optional<std::string> typed;  // typed into the field before the press
        const char* button;
        std::string stored;
    };
    // Register stores an empty id whatever was typed, while Relogin stores what the field holds.
    // "user-7" followed by Register therefore ends as "", and followed by Relogin as "user-7".
    const std::vector<Case> cases = {
        {"Register", std::nullopt, "Register", ""},
        {"Register after typing", "user-7", "Register", ""},
        {"Relogin with a typed id", "user-7", "Relogin", "user-7"},
        {"Relogin untouched", std::nullopt, "Relogin", "user-1"},
        {"Relogin with an empty field", "", "Relogin", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Make();
        World("user-1");
        GuiDriver driver(*app);
        driver.Press("Player");
        EXPECT_EQ(Field("LocalUserId"), "user-1");
        if (k.typed) driver.SetText("LocalUserId", *k.typed);
        // Typing alone must not restart anything; that is left to the buttons.
        EXPECT_EQ(Restarts(), 0);
        driver.Press(k.button);
        EXPECT_EQ(staticModel->LocalUserId(), k.stored);
        // The log entry counts the events received and the journal counts the runs of the graph.
        // Checking both shows that one press gives exactly one of each.
        EXPECT_EQ(Errors("Sync Error event received"), 1u);
        EXPECT_EQ(Restarts(), 1);
        driver.Press(k.button);  // each press sends its own event
        EXPECT_EQ(Errors("Sync Error event received"), 2u);
        EXPECT_EQ(Restarts(), 2);
    }
}

TEST_F(PlayerPanelTest, TheIdIsRedactedTheSectionKeepsItsStateAndTypedTextIsLostOnReopen)
{
    World("user-1");
    GuiDriver driver(*app);
    driver.Press("Player");
    // The node lives in the current frame, so its redaction is checked before the next press draws
    // a new one.
    const auto* id = frame().Find("ID: user-1", GuiNodeKind::Label);
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(id->redacted);
    EXPECT_TRUE(frame().Find("LocalUserId", GuiNodeKind::Field)->redacted);

    // Collapsed, no amount is drawn; expanded, one label per resource in the data's order.
    EXPECT_FALSE(Shows("coins 0"));
    driver.Press("\u25B7 Resources");
    std::vector<std::string> amounts;
    for (const auto& n : frame())
        if (n.kind == GuiNodeKind::Label && (n.text == "coins 0" || n.text == "gems 0")) amounts.push_back(n.text);
    EXPECT_EQ(amounts, (std::vector<std::string>{"coins 0", "gems 0"}));

    driver.SetText("LocalUserId", "typed-not-applied");
    // No button applied the typed text, so reopening reads the stored id again.
    Reopen(driver, "Player");
    EXPECT_EQ(Field("LocalUserId"), "user-1");
    EXPECT_TRUE(Shows("coins 0"));  // the section stays open
    EXPECT_EQ(Restarts(), 0);

    // Nothing of the ids reaches the log.
    for (const auto& t : log.Texts()) {
        // The search covers every log level, and it includes text that was only typed as well as
        // the stored id.
        EXPECT_EQ(t.find("user-1"), std::string::npos) << t;
        EXPECT_EQ(t.find("typed-not-applied"), std::string::npos) << t;
    }
}

// --- the test panels ---

class TestPanelsTest : public PanelTest {
protected:
    // Extends the base set-up, which has to run first because it creates the application these
    // objects live in.
    void SetUp() override
    {
        PanelTest::SetUp();
        auto* kernel = GameObject::Create("Kernel")->AddComponent<kernel::Kernel>();
        auto settings = std::make_shared<kernel::KernelSettings>();
        auto scene = std::make_shared<kernel::SceneModel>();
        // The entry takes the name of the active scene so that Initialize() can match the two.
        // Without a match the panel would have no current scene to show. The controller name is
        // what the panel prints.
        scene->sceneName = app->Scenes().GetActiveScene().name();
        scene->sceneControllerName = "FakeSceneController";
        settings->scenes.push_back(scene);
        // The kernel exists before the context because the binding hands out this very object.
        // Initialize() follows once the settings are bound, and the overlay starts after that, so
        // TestUI finds a current scene when it opens.
        Context([kernel, settings](Container& c) {
            c.Bind<kernel::KernelSettings>().FromInstance(settings);
            c.Bind<kernel::Kernel>().FromInstance(kernel);
        });
        kernel->Initialize();  // takes the active scene as the current one
        Overlay();
    }
};

TEST_F(TestPanelsTest, ValuesPersistWhileScrollAndOpenFlagsResetAlsoOnTheWayBack)
{
    GuiDriver driver(*app);
    driver.Press("TestUI");
    auto panel = TestUIGameEditorMenu::instance();
    EXPECT_TRUE(Shows("FakeSceneController"));
    EXPECT_EQ(panel->test6, "Value1");
    EXPECT_EQ(frame().Find("ListPickerInt", GuiNodeKind::Label), nullptr);  // the section starts closed

    driver.SetToggle("Toggle", true);
    driver.SetText("IntField", "12");
    driver.SetText("FloatField", "2.5");
    driver.SetText("TextField", "abc");
    EXPECT_TRUE(panel->test1);
    EXPECT_EQ(panel->test2, 12);
    EXPECT_FLOAT_EQ(panel->test3, 2.5f);
    EXPECT_EQ(panel->test4, "abc");

    // Both pickers show "Value1" at first; the text picker moves on so each head is its own caption.
    driver.Press("\u25B7 Collapsible");
    panel->test6 = "Value2";
    Step();
    driver.Press("Value1");  // the integer picker's head
    EXPECT_TRUE(panel->test5Open);
    driver.Press("Value3");
    // The integer picker stores the zero-based position of the row, so "Value3" becomes 2. The
    // text picker below stores the caption itself.
    EXPECT_EQ(panel->test5, 2);
    EXPECT_FALSE(panel->test5Open);
    Step();  // the choosing pass drew the rows before the choice; the next one draws the picker closed
    driver.Press("Value2");  // the text picker's head
    EXPECT_TRUE(panel->test6Open);
    // The integer picker is closed and its head now reads "Value3", so this caption can only mean
    // the row in the open text picker.
    driver.Press("Value1");
    EXPECT_EQ(panel->test6, "Value1");
    EXPECT_FALSE(panel->test6Open);
    Step();
    // The text picker is closed and reads "Value1", which leaves the integer picker's head as the
    // one button with this caption.
    driver.Press("Value3");  // open the integer picker again, to see it closed on return
    EXPECT_TRUE(panel->test5Open);

    // Into the second panel: it has a text field where its label says "IntField".
    driver.Press("TestUI2");
    Step();  // the push came mid-draw; the next pass draws the second panel
    auto second = TestUIGameEditorMenu2::instance();
    EXPECT_EQ(editor().currentMenuName(), "TestUI2");
    // The stack holds the panels to return to and not the current one. It has one entry here and
    // is empty again after Back.
    EXPECT_EQ(editor().menuStack(), std::vector<std::string>{"TestUI"});
    EXPECT_TRUE(Shows("Test Settings 2"));
    driver.SetText("IntField", "x7");
    EXPECT_EQ(second->test1, "x7");

    driver.Press("Back");
    Step();
    EXPECT_EQ(editor().currentMenuName(), "TestUI");
    EXPECT_TRUE(editor().menuStack().empty());
    // The section and the integer picker were open when the second panel was entered, so these
    // flags show that coming back through Back resets them just as a fresh opening does.
    EXPECT_FALSE(panel->collapsibleOpen);
    EXPECT_FALSE(panel->test5Open);
    EXPECT_FALSE(panel->test6Open);
    EXPECT_EQ(frame().Find("ListPickerInt", GuiNodeKind::Label), nullptr);
    EXPECT_EQ(Field("IntField"), "12");
    EXPECT_EQ(Field("FloatField"), "2.5");
    EXPECT_EQ(Field("TextField"), "abc");
    // A toggle node reports its state as a number, with 1 for on.
    EXPECT_EQ(frame().Find("Toggle", GuiNodeKind::Toggle)->value, 1.0f);

    // Left through the bar and opened again: the same values; the second panel kept its text too.
    Reopen(driver, "TestUI");
    EXPECT_EQ(panel->test2, 12);
    EXPECT_EQ(panel->test5, 2);
    EXPECT_EQ(panel->test6, "Value1");
    driver.Press("TestUI2");
    Step();
    EXPECT_EQ(Field("IntField"), "x7");
}

TEST_F(TestPanelsTest, WithTheSectionClosedNeitherPickedValueChanges)
{
    GuiDriver driver(*app);
    driver.Press("TestUI");
    auto panel = TestUIGameEditorMenu::instance();
    // A picker that is drawn may replace a value that is not among its entries. Two passes with
    // the section closed must leave 7 and "X" alone, and the missing "Value1" button confirms that
    // no picker was drawn.
    panel->test5 = 7;  // out of range, shown as the first entry once drawn
    panel->test6 = "X";
    Step();
    Step();
    EXPECT_EQ(panel->test5, 7);
    EXPECT_EQ(panel->test6, "X");
    EXPECT_FALSE(HasButton("Value1"));
}

// --- the in-game purchase panel ---

class InAppPanelTest : public PanelTest {
protected:
    void World(bool offers = true)
    {
        staticModel = std::make_shared<server::gamedata::GameStaticModel>();
        if (offers) {
            for (const char* id : {"OFFER_A", "OFFER_B"}) {
                auto offer = std::make_shared<server::gamedata::InGameStaticModel>();
                // The buy button joins both values as code(id), so OFFER_A appears as
                // "code_OFFER_A(OFFER_A)".
                offer->id = id;
                offer->code = std::string("code_") + id;
                staticModel->SetInGame(id, offer);
            }
        }
        Context([this](Container& c) {
            // The echo factory is left out because this panel sends purchase calls, whose own
            // factory is bound below.
            CallServices(c, false);
            c.Bind<server::CoreServerSettings>().FromInstance(std::make_shared<server::CoreServerSettings>());
            c.BindFactory<server::CallInGame::Factory>().NonLazy();
            c.Bind<server::gamedata::IGameStaticModel>().FromInstance(
                std::static_pointer_cast<server::gamedata::IGameStaticModel>(staticModel));
            // One shared instance answers for the class and its interfaces, so the purchase state
            // the panel reads is that of the system doing the buying.
            c.BindInterfacesAndSelfTo<meta::InGameSystem>().AsSingle();
        });
        Overlay();
    }
    // Collects the status labels by prefix. The space after "InGame" keeps the "InGames" section
    // caption out, and returning a list lets a test notice a label drawn twice.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> out;
        for (const auto& n : frame())
            if (n.kind == GuiNodeKind::Label && n.text.rfind("InGame ", 0) == 0) out.push_back(n.text);
        return out;
    }
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel;
};

TEST_F(InAppPanelTest, EachOfferBuysOnceAtATimeAndTheLabelFollowsThePurchase)
{
    World();
    GuiDriver driver(*app);
    driver.Press("InApp");
    EXPECT_FALSE(HasButton("code_OFFER_A(OFFER_A)"));  // collapsed at every opening
    driver.Press("\u25B7 InGames");
    EXPECT_EQ(Labels(), std::vector<std::string>{"InGame success"});  // nothing bought since the start
    ASSERT_TRUE(HasButton("code_OFFER_A(OFFER_A)"));
    ASSERT_TRUE(HasButton("code_OFFER_B(OFFER_B)"));

    driver.Press("code_OFFER_B(OFFER_B)");
    EXPECT_EQ(engine->calls.size(), 1u);
    Step();  // the label of the pass with the press was drawn before the button
    EXPECT_EQ(Labels(), std::vector<std::string>{"InGame in process"});
    // A second press before the answer, on either offer, starts nothing.
    driver.Press("code_OFFER_A(OFFER_A)");
    driver.Press("code_OFFER_B(OFFER_B)");
    // Still one call: a purchase in progress blocks the other offer as well as its own.
    EXPECT_EQ(engine->calls.size(), 1u);
    Step();
    EXPECT_EQ(Labels(), std::vector<std::string>{"InGame in process"});
    // Result 2 ends the purchase with an error, and that also frees the panel to buy again. The
    // next press therefore adds a second call, at index 1.
    engine->End(0, 2);
    Step();
    EXPECT_EQ(Labels(), std::vector<std::string>{"InGame error"});
    driver.Press("code_OFFER_A(OFFER_A)");
    // A fatal check, because ending call 1 would throw if the press had added nothing.
    ASSERT_EQ(engine->calls.size(), 2u);
    engine->End(1, 1);
    Step();
    EXPECT_EQ(Labels(), std::vector<std::string>{"InGame success"});

    // Leaving and coming back starts collapsed again.
    Reopen(driver, "InApp");
    EXPECT_FALSE(HasButton("code_OFFER_A(OFFER_A)"));
}

TEST_F(InAppPanelTest, WithNoOffersTheOpenSectionShowsOnlyTheStatus)
{
    World(false);
    GuiDriver driver(*app);
    driver.Press("InApp");
    driver.Press("\u25B7 InGames");
    EXPECT_EQ(Labels(), std::vector<std::string>{"InGame success"});
    size_t buttons = 0;
    // Offer buttons are recognised by the bracket around their id. The bar buttons and the section
    // head have none, so any match would be an offer that should not exist.
    for (const auto& n : frame()) buttons += n.kind == GuiNodeKind::Button && n.text.find('(') != std::string::npos;
    EXPECT_EQ(buttons, 0u);
    // Checked directly, since no purchase above ends this way: 3 maps to the canceled text, and 4
    // has no label and gives an empty one.
    EXPECT_EQ(InAppGameEditorMenu::StatusLabel(3), "InGame canceled");
    EXPECT_EQ(InAppGameEditorMenu::StatusLabel(4), "");
}

} // namespace
