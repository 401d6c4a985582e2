// The debug overlay: long press, hit test, the panel stack, the bar and the widgets of the panels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/RegisterTypes.h"
#include "devtools/editor/CoreServerGameEditorMenu.h"
#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorSettings.h"
#include "devtools/editor/GameEditorUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GuiDriver.h"
#include "platform/gui/ImmediateGui.h"

namespace {

using namespace devtools;
using platform::engine::Application;
using platform::engine::ApplicationOptions;
using platform::engine::GameObject;
using platform::engine::LogLevel;
using platform::gui::GuiDriver;
using platform::gui::GuiNodeKind;
using platform::gui::ImmediateGui;
using platform::gui::TextAnchor;

// A panel that records what the overlay asks of it.
struct FakePanel final : IGameEditorMenu {
    // The panels of a fixture share one journal by reference, so it shows the order of calls
    // across panels, and it has to outlive them. Enable writes a plus, Disable a minus.
    FakePanel(std::string n, bool bar, std::vector<std::string>& j) : id(std::move(n)), inBar(bar), journal(j) {}
    std::string id;
    bool inBar;
    std::vector<std::string>& journal;
    std::function<void()> draw;
    // Draws are counted apart from the journal, so that ordinary frames don't fill the list of
    // calls a test compares.
    int drawn = 0;
    std::string name() const override { return id; }
    bool showInMenuBar() const override { return inBar; }
    void Enable() override { journal.push_back(id + "+"); }
    void Disable() override { journal.push_back(id + "-"); }
    void DrawEditor() override
    {
        ++drawn;
        if (draw) draw();
    }
    void DrawGizmos() override { journal.push_back(id + " gizmos"); }
};

// Runs a real application with one overlay and three fake panels, of which C asks for no bar
// button. The object and editor pointers do not own anything and are only good until the
// application is reset or the object is destroyed. The journal is declared before the panels
// because they bind to it as they are built.
class EditorTest : public ::testing::Test {
protected:
    // Can be called again within a test to start over with a fresh application; references taken
    // from the previous one must then be fetched again.
    void Make(bool development)
    {
        ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.developmentBuild = development;
        // The old application goes first, because assigning directly would build the new one while
        // the old one was still alive.
        app.reset();
        app = std::make_unique<Application>(o);
        platform::engine::Screen::SetResolution(1080, 1920);
        object = GameObject::Create("GameEditor");
        editor = object->AddComponent<GameEditor>();
        editor->settings = std::make_shared<GameEditorSettings>();
        // No container injects this component, so the hook is called by hand once the settings are
        // in place.
        editor->OnInject();
        for (FakePanel* p : {&a, &b, &c}) editor->RegisterMenu(*p);
        // Dropped so that calls made before the test body don't count in its expectations.
        journal.clear();
        app->Step(1.0f / 60.0f);
    }
    void SetUp() override { Make(true); }
    // Closing the overlay can still call Disable on an open panel, which writes to the journal, so
    // the application goes while the fixture's members exist.
    void TearDown() override { app.reset(); }
    void Step(float dt = 1.0f / 60.0f) { app->Step(dt); }
    ImmediateGui& gui() { return ImmediateGui::Of(*app); }

    platform::engine::LogCapture log;
    std::vector<std::string> journal;
    FakePanel a{"A", true, journal}, b{"B", true, journal}, c{"C", false, journal};
    std::unique_ptr<Application> app;
    GameObject* object = nullptr;
    GameEditor* editor = nullptr;
};

TEST_F(EditorTest, ALongPressFlipsTheOverlayOncePerPress)
{
    struct Case {
        const char* name;
        int frames;
        float dt;
        // Frame 3 is the fourth step; at 0.25 s a step, that is when the hold reaches one second.
        std::vector<std::pair<int, glm::vec2>> moves;  // frame index (0-based) -> offset from the start
        bool development;
        int expectedFlips;
    };
    const std::vector<Case> cases = {
        {"7 x 0.125 s, released", 7, 0.125f, {}, true, 0},
        {"4 x 0.25 s", 4, 0.25f, {}, true, 1},
        {"20 x 0.25 s", 20, 0.25f, {}, true, 1},
        {"3 px away at 1 s", 4, 0.25f, {{3, {3, 0}}}, true, 0},
        {"exactly 2 px away at 1 s", 4, 0.25f, {{3, {2, 0}}}, true, 0},
        {"wandered 10 px and came back", 4, 0.25f, {{1, {10, 0}}, {3, {1, 0}}}, true, 1},
        {"not a development build", 4, 0.25f, {}, false, 0},
    };
    // The hold has to last one second: 7 x 0.125 is 0.875 and does nothing, 4 x 0.25 is enough,
    // and five seconds still give a single flip. Distance from the start counts at the moment the
    // second is up, so wandering 10 px and returning to 1 px passes, while exactly 2 px is already
    // too far.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets its own application, so that neither a held button nor the shown flag
        // carries over.
        Make(k.development);
        auto& input = platform::engine::Input::Current();
        const glm::vec2 start{500, 500};
        input.QueueMouseMove(start);
        // The press is queued before the first step, so that step's time already counts toward the
        // hold.
        input.QueueMouseButton(0, true);
        int flips = 0;
        bool shown = editor->isShown;
        for (int f = 0; f < k.frames; ++f) {
            for (const auto& [at, offset] : k.moves)
                if (at == f) input.QueueMouseMove(start + offset);
            Step(k.dt);
            // Comparing after each frame counts the flips one by one; comparing only at the end
            // would take two flips for none.
            if (editor->isShown != shown) ++flips, shown = editor->isShown;
        }
        input.QueueMouseButton(0, false);
        Step(k.dt);
        EXPECT_EQ(flips, k.expectedFlips);
    }

    // A second press flips it back; outside development builds the flag alone still shows it.
    Make(true);
    auto& input = platform::engine::Input::Current();
    for (int press = 0; press < 2; ++press) {
        input.QueueMouseButton(0, true);
        for (int f = 0; f < 4; ++f) Step(0.25f);
        // The release needs a frame of its own, or the next press would be a continuation of this
        // one.
        input.QueueMouseButton(0, false);
        Step(0.25f);
        EXPECT_EQ(editor->isShown, press == 0);
    }
    Make(false);
    editor->isShown = true;
    Step();
    EXPECT_NE(gui().lastFrame().Find("A", GuiNodeKind::Button), nullptr);
}

TEST_F(EditorTest, TheHitTestCoversTheBarStripAndTheOpenPanelsColumn)
{
    struct Case {
        bool shown;
        bool panel;
        float x, y;
        bool expected;
    };
    // The far edges are exclusive: y 44 is on the bar and 45 is not, x 254 is in the column and
    // 255 is not. The column counts only while a panel is open, and a hidden overlay covers
    // nothing.
    for (const Case& k : std::vector<Case>{{false, false, 10, 10, false},
                                           {true, false, 1000, 44, true},
                                           {true, false, 10, 45, false},
                                           {true, true, 254, 1900, true},
                                           {true, true, 255, 100, false}}) {
        editor->isShown = k.shown;
        // The rows share one editor, so a row without a panel has to close what an earlier row may
        // have opened.
        if (k.panel) editor->StartNewMenuStack("A");
        else editor->ClearMenu();
        EXPECT_EQ(editor->InGameEditor(k.x, k.y), k.expected) << k.x << "," << k.y;
    }
}

TEST_F(EditorTest, ThePanelStackSwitchesOldOffBeforeNewOn)
{
    struct Case {
        const char* name;
        std::function<void(GameEditor&)> run;
        std::string open;
        std::vector<std::string> stack;
        std::vector<std::string> calls;
    };
    // The open panel is not on the stack; the stack holds the ones to return to. Opening B over A
    // therefore leaves A on it, and a pop takes A off and enables it again. Popping an empty stack
    // keeps the open panel without any call, while pushing the panel that is already open runs a
    // full disable and enable. An unregistered name changes nothing.
    const std::vector<Case> cases = {
        {"open A", [](GameEditor& e) { e.StartNewMenuStack("A"); }, "A", {}, {"A+"}},
        {"A then B", [](GameEditor& e) { e.StartNewMenuStack("A"); e.StartNewMenuStack("B"); }, "B", {"A"}, {"A+", "A-", "B+"}},
        {"A, B, pop", [](GameEditor& e) { e.StartNewMenuStack("A"); e.StartNewMenuStack("B"); e.PopMenu(); }, "A", {},
         {"A+", "A-", "B+", "B-", "A+"}},
        {"pop with an empty stack", [](GameEditor& e) { e.StartNewMenuStack("A"); e.PopMenu(); }, "A", {}, {"A+"}},
        {"clear with nothing open", [](GameEditor& e) { e.ClearMenu(); }, "", {}, {}},
        {"push the open panel", [](GameEditor& e) { e.StartNewMenuStack("A"); e.PushMenu("A"); }, "A", {"A"},
         {"A+", "A-", "A+"}},
        {"a panel without a bar button", [](GameEditor& e) { e.StartNewMenuStack("A"); e.PushMenu("C"); e.GoBack(); },
         "A", {}, {"A+", "A-", "C+", "C-", "A+"}},
        {"an unregistered name", [](GameEditor& e) { e.StartNewMenuStack("A"); e.PushMenu("X"); e.StartNewMenuStack("X"); },
         "A", {}, {"A+"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Closing the previous case's panel writes to the journal, so the clear has to come before
        // the journal is emptied.
        editor->ClearMenu();
        journal.clear();
        k.run(*editor);
        EXPECT_EQ(editor->currentMenuName(), k.open);
        EXPECT_EQ(editor->menuStack(), k.stack);
        EXPECT_EQ(journal, k.calls);
    }
    // The fixture's capture spans all the cases, so the warning from the last one is still there
    // to be found.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no debug panel named X"));
    ASSERT_EQ(editor->menuBar().size(), 2u);  // C has no button
}

TEST_F(EditorTest, TheBarOpensAndClosesPanelsInItsOwnPass)
{
    editor->isShown = true;
    Step();
    GuiDriver driver(*app);
    driver.Press("A");
    EXPECT_EQ(editor->currentMenuName(), "A");
    const auto& frame = gui().lastFrame();
    EXPECT_EQ(a.drawn, 1);  // the press's own pass drew the panel
    bool menuArea = false;
    for (const auto& n : frame) menuArea |= n.kind == GuiNodeKind::Area && n.text == "GameEditorMenu";
    EXPECT_TRUE(menuArea);
    // Opening B from the bar puts A on the stack, just as a call to StartNewMenuStack does.
    driver.Press("B");
    EXPECT_EQ(editor->menuStack(), std::vector<std::string>{"A"});
    // Closing from the bar drops the whole stack as well: A does not come back, although it was
    // waiting there.
    driver.Press("B");  // the open panel's button closes it
    EXPECT_EQ(editor->currentMenuName(), "");
    EXPECT_TRUE(editor->menuStack().empty());

    // Hidden and shown again: the same panel, without calls; gizmos only while shown.
    editor->StartNewMenuStack("A");
    // Empties the journal of A's own enabling, so that a stray Disable or Enable on hiding or
    // showing would stand out. Of the two gizmo passes, the one made while hidden adds nothing.
    journal.clear();
    editor->isShown = false;
    Step();
    gui().RunGizmoPass();
    editor->isShown = true;
    Step();
    gui().RunGizmoPass();
    EXPECT_EQ(journal, std::vector<std::string>{"A gizmos"});
}

TEST_F(EditorTest, TheStyleIsRefreshedOnceAtTheFirstShownPass)
{
    // Two different sizes reveal which layout the style was taken from.
    editor->settings->mobileUI._fontSize = 15;
    editor->settings->desktopUI._fontSize = 30;
    Step();
    // The frame ran with the overlay hidden, so the skin must still be untouched.
    EXPECT_EQ(gui().skin().label.fontSize, 0.0f);
    editor->isShown = true;
    Step();
    auto& skin = gui().skin();
    for (auto* s : {&skin.box, &skin.button, &skin.label, &skin.toggle, &skin.textArea, &skin.textField, &skin.window}) {
        EXPECT_EQ(s->fontSize, 15.0f) << s->name;
        EXPECT_TRUE(s->wordWrap) << s->name;
    }
    EXPECT_EQ(skin.toggle.border, platform::gui::RectOffset{});
    EXPECT_EQ(skin.toggle.overflow, platform::gui::RectOffset{});
    EXPECT_EQ(skin.toggle.imagePosition, platform::gui::ImagePosition::ImageOnly);
    EXPECT_EQ(skin.toggle.padding, platform::gui::RectOffset::All(10));
    // The layout changes but the style is not applied a second time, so the label keeps 15 and
    // does not move to 30.
    editor->settings->EnableDesktopUI();
    Step();
    EXPECT_EQ(skin.label.fontSize, 15.0f);
}

TEST_F(EditorTest, BadInputIsLoggedAndChangesNothing)
{
    // A taken name.
    FakePanel again{"A", true, journal};
    // The refused panel gets no bar button either: the two still there belong to A and B.
    EXPECT_FALSE(editor->RegisterMenu(again));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A debug panel named A is already registered"));
    EXPECT_EQ(editor->menuBar().size(), 2u);

    // No settings: nothing drawn, one log, the hit test false.
    editor->settings.reset();
    editor->isShown = true;
    Step();
    // The second frame is there to show that the missing settings are reported once and not on
    // each pass.
    Step();
    EXPECT_EQ(gui().lastFrame().size(), 0u);
    EXPECT_FALSE(editor->InGameEditor(1, 1));
    size_t errors = 0;
    // Adds one for each error that mentions the settings, leaving out the error already logged for
    // the taken name.
    for (const auto& t : log.Texts(LogLevel::Error)) errors += t.find("no GameEditorSettings") != std::string::npos;
    EXPECT_EQ(errors, 1u);
}

TEST_F(EditorTest, WithoutSettingsTheLongPressStillFlipsTheOverlay)
{
    editor->settings.reset();
    auto& input = platform::engine::Input::Current();
    input.QueueMouseMove({500, 500});
    input.QueueMouseButton(0, true);
    for (int f = 0; f < 4; ++f) Step(0.25f);
    input.QueueMouseButton(0, false);
    Step();
    // The press is handled apart from the drawing: the flag flips although there is nothing to
    // draw without settings.
    EXPECT_TRUE(editor->isShown);
    EXPECT_EQ(gui().lastFrame().size(), 0u);
}

// The settings file as the content loader reads it, and the installer that hands it on.
TEST(EditorSettingsFiles, ABrokenFileKeepsTheDefaultsAndAMissingLayoutHasARecordsDefaults)
{
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder, and the removal below
    // clears what an earlier run with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("editor_settings_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "resources" / "settings");
    // The mobile part is valid and its 300 differs from the default 250, so a file applied up to
    // its error could be noticed. The stream is a temporary, so the file is closed before it is
    // loaded.
    std::ofstream(root / "resources" / "settings" / "Broken.json")
        << R"({"type": "GameEditorSettings", "desktopUI": {"_menuWidth": "wide"}, "mobileUI": {"_menuWidth": 300}})";
    std::ofstream(root / "resources" / "settings" / "DesktopOnly.json")
        << R"({"type": "GameEditorSettings", "desktopUI": {"_menuWidth": 400, "_fontSize": 20}})";
    {
        // The application lives in an inner scope so that it is gone before its content folder is
        // deleted.
        ApplicationOptions o;
        o.consoleLog = false;
        o.contentRoot = root.string();
        Application app(o);
        // The types go in before the first load, since the files name the type they hold.
        devtools::RegisterTypes(app.Types());
        platform::engine::LogCapture log;

        auto broken = platform::engine::Resources::Current().Load<GameEditorSettings>("settings/Broken");
        // A file that can't be read still yields an object, filled with defaults, and the failure
        // shows only as the one error in the log.
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->mobileUI.menuWidth(), 250) << "a half-read file would mix it with the defaults";
        EXPECT_EQ(broken->desktopUI.menuWidth(), 250);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);

        // Cleared so that the counts below start from zero; the installer's single error is later
        // counted on the same capture.
        log.Clear();
        auto desktop = platform::engine::Resources::Current().Load<GameEditorSettings>("settings/DesktopOnly");
        ASSERT_NE(desktop, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        // 400 and 20 come from the file, and the bar height it leaves out falls back to 40. The
        // mobile layout is absent as a whole and takes defaults throughout.
        desktop->EnableDesktopUI();
        EXPECT_EQ(desktop->menuWidth(), 400);
        EXPECT_EQ(desktop->fontSize(), 20);
        EXPECT_EQ(desktop->menuBarHeight(), 40);
        desktop->EnableMobileUI();
        EXPECT_EQ(desktop->menuWidth(), 250);
        EXPECT_EQ(desktop->fontSize(), 15);

        // An installer given no settings binds nothing, and says so once.
        auto container = platform::di::Container::Create(nullptr, "editor");
        DIGameEditorInstaller installer;
        installer.InstallBindings(*container);
        // The build succeeds without the settings, so TryResolve is used to see them missing.
        ASSERT_TRUE(container->Build());
        EXPECT_EQ(container->TryResolve<GameEditorSettings>(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        container->Dispose();
    }
    fs::remove_all(root);
}

TEST_F(EditorTest, AnOverlayDestroyedWithAPanelOpenClosesItFirst)
{
    editor->StartNewMenuStack("A");
    // Opening the panel wrote an entry of its own; from here the journal should hold just the
    // closing call.
    journal.clear();
    platform::engine::Destroy(object);
    // The checks come after a full frame. From here on the fixture's object and editor pointers
    // must not be used, and TearDown touches only the application.
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"A-"});
    EXPECT_EQ(GameEditor::instance(), nullptr);
}

TEST(ServerCallDebugEntry, CodesAreReadOutOfTheReply)
{
    struct Case {
        const char* reply;
        int result;
        int error;
        bool warned;
    };
    // A code that could not be read stays -99. A number written as text is accepted, and a missing
    // code, a reply that is no object or one cut short stays quiet. A warning comes when a code is
    // there with the wrong kind of value. The result is read first and reading stops at the bad
    // one: 1.5 leaves both at -99, while a null error code leaves the result at 1.
    const std::vector<Case> cases = {
        {R"({"result":1,"errorCode":0})", 1, 0, false},
        {R"({"result":"1"})", 1, -99, false},
        {"[1,2]", -99, -99, false},
        {"hello", -99, -99, false},
        {R"({"result":)", -99, -99, false},
        {R"({"result":1.5,"errorCode":0})", -99, -99, true},
        {R"({"result":1,"errorCode":null,"session":"abc"})", 1, -99, true},
    };
    for (const Case& k : cases) {
        platform::engine::LogCapture log;
        ServerCallDebugEntry entry;
        entry.SetResponse(k.reply);
        // The raw reply is kept even when no code can be read from it.
        EXPECT_EQ(entry.response(), k.reply);
        EXPECT_EQ(entry.resultCode, k.result) << k.reply;
        EXPECT_EQ(entry.errorCode, k.error) << k.reply;
        const auto warnings = log.Texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), k.warned ? 1u : 0u) << k.reply;
        // The checks below read the first warning, which exists only for the cases that warn.
        if (!k.warned) continue;
        // A reverse search limited to position 0 tests that the text begins with this line.
        EXPECT_EQ(warnings[0].rfind("Unable to deserialize server reply:\n", 0), 0u) << warnings[0];
        EXPECT_NE(warnings[0].find("\nException: "), std::string::npos);
        EXPECT_EQ(warnings[0].find("abc"), std::string::npos) << "a session in the reply reached the log";
    }
}

// --- widgets ---

TEST(EditorSettings, TheMenuAreaFollowsTheScreen)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    GameEditorSettings s;
    EXPECT_EQ(s.menuWidth(), 250);  // before any layout: a default record's values
    s.EnableMobileUI();
    platform::engine::Screen::SetResolution(1920, 1080);
    // The height is the screen's less 50: 1080 gives 1030 and 1920 gives 1870. Starting at 45, the
    // area ends 5 short of the bottom edge.
    EXPECT_EQ(s.menuHeight(), 1030);
    EXPECT_EQ(s.menuY(), 45);
    platform::engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(s.menuHeight(), 1870);
}

TEST(EditorFloatText, ShortestDecimalsWithoutALeadingZero)
{
    // A whole number keeps one decimal, and the zero before the point is dropped. Seven decimals
    // are the limit, so 1e-9 shows as zero. The literal 0.99999999f has no float of its own and is
    // already 1 when it arrives.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, ".0"}, {0.5f, ".5"}, {2.5f, "2.5"}, {10.0f, "10.0"}, {1.0f / 3.0f, ".3333333"},
        {1e-9f, ".0"}, {-1.5f, "-1.5"}, {0.99999999f, "1.0"}, {123.25f, "123.25"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GameEditorUI::FormatFloat(value), text) << value;
}

// Draws a test's widget inside panel A, so that it goes through the overlay's normal pass.
class WidgetTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it creates the editor used below.
        EditorTest::SetUp();
        editor->isShown = true;
        editor->StartNewMenuStack("A");
        // The widget is looked up at each draw, so a test can swap it between frames, and an empty
        // one draws nothing.
        a.draw = [this] {
            if (widget) widget();
        };
        Step();
    }
    std::function<void()> widget;
};

TEST_F(WidgetTest, IntegerAndFloatFieldsKeepTheIncomingValueOnBadText)
{
    std::int32_t number = 42;
    widget = [&] { number = GameEditorUI::IntField("Int", number); };
    Step();
    GuiDriver driver(*app);
    // The rows share one number and run in order. Letters are dropped, so 12a3 becomes 123. From
    // the fourth row on the value is INT32_MIN, and the texts after it must leave that alone,
    // including 2147483648, which is one past the largest value.
    const std::vector<std::pair<const char*, std::int32_t>> ints = {
        {"12a3", 123}, {"-5", -5}, {"007", 7}, {"-2147483648", INT32_MIN}, {"5-", INT32_MIN}, {"-", INT32_MIN},
        {"", INT32_MIN}, {"2147483648", INT32_MIN}};
    for (const auto& [text, expected] : ints) {
        driver.SetText("Int", text);
        EXPECT_EQ(number, expected) << text;
    }

    float value = 0.0f;
    widget = [&] { value = GameEditorUI::FloatField("Float", value); };
    Step();
    Step();
    EXPECT_EQ(gui().lastFrame().Find("Float", GuiNodeKind::Field)->text, ".0");
    // Again the order matters: 1.2.3 and a lone point keep the 2.5 set before them. The minus sign
    // is dropped, so -1.5 gives 1.5 here, unlike in the integer field.
    const std::vector<std::pair<const char*, float>> floats = {
        {"2.5", 2.5f}, {"1.2.3", 2.5f}, {".", 2.5f}, {"-1.5", 1.5f}, {"1.", 1.0f}, {".5", 0.5f}};
    for (const auto& [text, expected] : floats) {
        driver.SetText("Float", text);
        EXPECT_FLOAT_EQ(value, expected) << text;
    }
}

TEST_F(WidgetTest, ACollapsibleSectionFlipsOnItsButton)
{
    bool open = false;
    bool drawnInside = false;
    widget = [&] {
        // The call takes the state and returns the new one, so the caller has to store it for the
        // section to stay open.
        open = GameEditorUI::StartCollapse("Section", open);
        drawnInside = open;
        if (open) gui().Label("inside");
        GameEditorUI::EndCollapse();
        // Drawn after the section to show that the header's left alignment does not leak into
        // later buttons.
        gui().Button("After");
    };
    Step();
    const auto* button = gui().lastFrame().Find("\u25B7 Section", GuiNodeKind::Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(gui().lastFrame().Find("After", GuiNodeKind::Button)->alignment, TextAnchor::MiddleCenter);
    Step();
    EXPECT_FALSE(open);  // closed and not pressed
    GuiDriver driver(*app);
    driver.Press("\u25B7 Section");
    EXPECT_TRUE(open);
    EXPECT_TRUE(drawnInside);
    Step();
    EXPECT_TRUE(open);  // open and not pressed
    // The arrow is part of the button's text and changes with the state, so an open section has to
    // be pressed under its other name.
    driver.Press("\u25BC Section");
    EXPECT_FALSE(open);
}

TEST_F(WidgetTest, PickersShowTheFirstNameForAnIndexOutOfRange)
{
    const std::vector<std::string> names{"Value1", "Value2", "Value3"};
    // One index is past the end and one is negative. Both come back as 0, and the starting -2
    // would show a picker that was not drawn at all.
    for (int index : {7, -1}) {
        bool open = false;
        int result = -2;
        widget = [&] { result = GameEditorUI::ListPicker("Pick", index, names, open); };
        Step();
        EXPECT_EQ(result, 0);
        EXPECT_NE(gui().lastFrame().Find("Value1", GuiNodeKind::Button), nullptr);
    }
    bool open = false;
    std::string text = "X";
    // The text form follows the same rule: a name that is not in the list becomes the first one.
    widget = [&] { text = GameEditorUI::ListPicker("Pick", text, names, open); };
    Step();
    EXPECT_EQ(text, "Value1");

    // Open it, then a choice closes it in the same pass.
    GuiDriver driver(*app);
    int index = 0;
    int shownInPass = -1;
    bool openAfter = true;
    widget = [&] {
        index = GameEditorUI::ListPicker("Pick", index, names, open);
        shownInPass = index;
        // Copied inside the pass, so the check sees the state in the very pass that made the
        // choice and not one frame later.
        openAfter = open;
    };
    Step();
    // A closed picker's button carries the current choice, and pressing it opens the list through
    // the open flag held here.
    driver.Press("Value1");
    EXPECT_TRUE(open);
    driver.Press("Value3");
    EXPECT_EQ(shownInPass, 2);
    EXPECT_FALSE(openAfter);
}

TEST_F(WidgetTest, APickerWithoutNamesDrawsOnlyItsLabel)
{
    // Counts only what a picker could draw; areas and other nodes are left out.
    const auto widgets = [this] {
        size_t count = 0;
        for (const auto& n : gui().lastFrame()) count += n.kind == GuiNodeKind::Button || n.kind == GuiNodeKind::Label;
        return count;
    };
    // With an empty widget the panel draws nothing, so this frame gives the count for the bar
    // alone.
    widget = nullptr;
    Step();
    const size_t bar = widgets();

    bool open = true;
    int index = 5;
    std::string text = "kept?";
    widget = [&] {
        // The picker is told it is open and given index 2, yet with no names it has nothing to
        // list and returns 0.
        index = GameEditorUI::ListPicker("Empty", 2, {}, open);
        // The explicit string_view selects the text form, which returns an empty text and not the
        // X passed in.
        text = GameEditorUI::ListPicker("EmptyText", std::string_view("X"), {}, open);
    };
    Step();
    EXPECT_EQ(index, 0);
    EXPECT_EQ(text, "");
    // Beside the overlay's bar, the two labels alone.
    EXPECT_NE(gui().lastFrame().Find("Empty", GuiNodeKind::Label), nullptr);
    EXPECT_NE(gui().lastFrame().Find("EmptyText", GuiNodeKind::Label), nullptr);
    EXPECT_EQ(widgets(), bar + 2);
}

// Widgets drawn by a pass of their own while no overlay is live.
TEST(WidgetsWithoutOverlay, TheSliderTakesTheDefaultWidthAndTheBackButtonPopsNothing)
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    Application app(o);
    platform::engine::Screen::SetResolution(1080, 1920);
    platform::engine::LogCapture log;
    // Stands in for the overlay: it opens its own area and calls the widgets directly, so they
    // have no live editor to ask for settings.
    struct Pass final : platform::gui::IGuiPass {
        bool back = false;
        float value = 0.25f;
        bool WantsGui() const override { return true; }
        void OnGUI() override
        {
            auto& gui = ImmediateGui::Current();
            gui.BeginArea("Loose", {0, 0, 400, 400});
            value = GameEditorUI::Slider("Amount", value, 0, 1);
            // The button comes first in the expression because it has to be drawn in each pass;
            // the other order would skip it once back was true.
            back = GameEditorUI::BackButton() || back;
            gui.EndArea();
        }
    } pass;
    ImmediateGui& gui = ImmediateGui::Of(app);
    gui.Register(&pass);
    app.Step(1.0f / 60.0f);
    app.Step(1.0f / 60.0f);
    const auto* label = gui.lastFrame().Find("0.250", GuiNodeKind::Label);
    ASSERT_NE(label, nullptr);
    // The label takes a fifth of the menu width, 250 / 5 = 50.
    EXPECT_FLOAT_EQ(label->rect.width, 50.0f);  // a default record's menu width
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "one a pass";
    // Drops the slider's errors from the first two passes, so that the loop below looks only at
    // what the press caused.
    log.Clear();
    GuiDriver(app).Press("Back");
    EXPECT_TRUE(pass.back);
    // The press is still reported as true, but with no overlay there is no stack to pop, and that
    // is what each error has to say.
    for (const auto& t : log.Texts(LogLevel::Error)) EXPECT_NE(t.find("no live debug overlay"), std::string::npos) << t;
    // The pass is declared after the application and so is destroyed before it; it has to be taken
    // out while it still exists.
    gui.Unregister(&pass);
}

TEST_F(WidgetTest, TheSliderLabelAndTheBackButton)
{
    float value = 0.5f;
    bool back = false;
    widget = [&] {
        value = GameEditorUI::Slider("Amount", value, 0, 1);
        // The result is collected with or, so a later pass without a press can't erase it.
        back = GameEditorUI::BackButton() || back;
    };
    Step();
    const auto* label = gui().lastFrame().Find("0.500", GuiNodeKind::Label);
    ASSERT_NE(label, nullptr);
    // The live overlay's default width of 250 gives the same 50 as the case without an overlay.
    EXPECT_FLOAT_EQ(label->rect.width, 50.0f);
    GuiDriver(*app).Press("Back");
    EXPECT_TRUE(back);
    EXPECT_EQ(editor->currentMenuName(), "A");  // an empty stack pops nothing
}

} // namespace
