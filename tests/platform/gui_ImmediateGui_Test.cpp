// The immediate-mode GUI: passes, the library's hit test through the driver, safety and the dump.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GuiDriver.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/ui/UiDump.h"

namespace {

using namespace platform::gui;
using platform::engine::Application;
using platform::engine::ApplicationOptions;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

// A listener whose wish to draw and whose drawing a test can swap between steps. An empty draw is
// allowed and draws nothing; gui must be set before a draw function runs, as it is dereferenced
// there.
struct Pass final : IGuiPass {
    bool wants = true;
    std::function<void(ImmediateGui&)> draw;
    ImmediateGui* gui = nullptr;
    bool WantsGui() const override { return wants; }
    void OnGUI() override
    {
        if (draw) draw(*gui);
    }
};

class GuiTest : public ::testing::Test {
protected:
    GuiTest()
    {
        ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        app = std::make_unique<Application>(o);
        // The tests rely on this size: a height of 1920 is used below to flip y coordinates, and
        // the dump's expected positions are worked out from it.
        platform::engine::Screen::SetResolution(1080, 1920);
        gui = &ImmediateGui::Of(*app);
        pass.gui = gui;
        gui->Register(&pass);
    }
    ~GuiTest() override
    {
        // Runs before any member is destroyed, so the GUI and the application still exist while
        // the pass is withdrawn. Without it the GUI would keep a pointer to a pass that dies
        // before the application, since members go in reverse order.
        if (gui) gui->Unregister(&pass);
    }
    void Step(float dt = 1.0f / 60.0f) { app->Step(dt); }

    LogCapture log;
    std::unique_ptr<Application> app;
    ImmediateGui* gui = nullptr;
    Pass pass;
};

TEST_F(GuiTest, APassRunsOnlyWhileAListenerWantsIt)
{
    // The count stays at 0 for this step, so the 2 expected further down comes from the two later
    // steps alone, including the one with a zero delta.
    pass.wants = false;
    Step();
    EXPECT_EQ(gui->passCount(), 0);
    pass.wants = true;
    pass.draw = [](ImmediateGui& g) {
        g.BeginArea("A", {0, 0, 200, 100});
        g.Label("hello");
        g.EndArea();
    };
    Step(0.0f);  // the library refuses a zero delta; the wrapper feeds its floor instead
    Step();
    EXPECT_EQ(gui->passCount(), 2);
    ASSERT_NE(gui->lastFrame().Find("hello", GuiNodeKind::Label), nullptr);
    EXPECT_GT(gui->lastFrame().vertices, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(GuiTest, AButtonClicksThroughTheLibrarysHitTest)
{
    std::vector<int> pressedAt;
    int frame = 0;
    pass.draw = [&](ImmediateGui& g) {
        // Counts passes, and the offsets of 100 and 200 below tell which "Same" button reported:
        // 205 would be the second one in pass 5. This works while a test stays under 100 passes.
        ++frame;
        g.BeginArea("A", {10, 10, 300, 200});
        g.BeginHorizontal();
        if (g.Button("Go", 80)) pressedAt.push_back(frame);
        if (g.Button("Same")) pressedAt.push_back(100 + frame);
        if (g.Button("Same")) pressedAt.push_back(200 + frame);
        g.EndHorizontal();
        g.EndArea();
    };
    Step();
    GuiDriver driver(*app);
    driver.Press("Go");
    EXPECT_EQ(pressedAt, std::vector<int>{4});  // over, down, up: the release frame reports it

    // Two buttons of one caption in one group are two widgets: only the one pressed reports.
    pressedAt.clear();
    // The caption matches two buttons, so the driver refuses to choose; the test has to find the
    // rectangle itself and move the pointer by hand.
    EXPECT_THROW(driver.Press("Same"), GuiDriverError);
    const GuiFrame& f = gui->lastFrame();
    const GuiNode* second = nullptr;
    // There is no early exit, so the last match wins, which is the second button in drawing order.
    for (const GuiNode& n : f)
        if (n.text == "Same") second = &n;
    ASSERT_NE(second, nullptr);
    const glm::vec2 at = second->rect.center();
    // Hover, press and release each get a pass of their own, the same three steps the driver takes
    // for "Go".
    for (bool down : {false, true, false}) {
        gui->SetScriptPointer(at, down);
        Step();
    }
    // Ends the scripted pointer before the queued mouse input below takes over.
    gui->ClearScriptPointer();
    ASSERT_EQ(pressedAt.size(), 1u);
    EXPECT_GE(pressedAt[0], 200);

    // A press and release latched in one frame still clicks, one pass later.
    pressedAt.clear();
    const GuiRect go = gui->lastFrame().Find("Go", GuiNodeKind::Button)->rect;
    auto& input = platform::engine::Input::Current();
    // GUI rectangles count y from the top and mouse input counts it from the bottom, so y is
    // flipped: a centre 20 below the top becomes 1900.
    input.QueueMouseMove({go.center().x, 1920.0f - go.center().y});
    input.QueueMouseButton(0, true);
    input.QueueMouseButton(0, false);
    Step();
    // The first step delivers the press and holds the release back; the click is reported in the
    // second.
    EXPECT_TRUE(pressedAt.empty());
    Step();
    EXPECT_EQ(pressedAt.size(), 1u);
}

TEST_F(GuiTest, FieldsTogglesAndSlidersReturnWhatThePersonDid)
{
    std::string name = "old text";
    bool on = false;
    float amount = 0.25f;
    // Each widget returns the new value, and storing it in the captured variable feeds it to the
    // next pass. Dropping the assignment would show the old value again.
    pass.draw = [&](ImmediateGui& g) {
        g.BeginArea("A", {0, 0, 400, 300});
        g.BeginHorizontal();
        g.Label("Name", 100);
        name = g.TextField(name);
        g.EndHorizontal();
        g.BeginHorizontal();
        g.Label("On", 100);
        on = g.Toggle(on);
        g.EndHorizontal();
        g.BeginHorizontal();
        g.Label("Amount", 100);
        amount = g.HorizontalSlider(amount, 0.0f, 2.0f);
        g.EndHorizontal();
        g.EndArea();
    };
    Step();
    GuiDriver driver(*app);
    // The driver finds a control by the label sharing its horizontal group, so the caption "Name"
    // leads to the field beside it.
    driver.SetText("Name", "Chief");
    EXPECT_EQ(name, "Chief");
    driver.SetToggle("On", true);
    EXPECT_TRUE(on);
    driver.SetToggle("On", true);  // already on: nothing pressed
    EXPECT_TRUE(on);
    // The target is a fraction of the slider's range, not a value: with a range of 0 to 2, 1.0
    // gives 2.0 and 0.5 gives about 1.0. The middle is checked with a tolerance because the
    // pointer position decides it.
    driver.SlideTo("Amount", 1.0f);
    EXPECT_FLOAT_EQ(amount, 2.0f);
    driver.SlideTo("Amount", 0.5f);
    EXPECT_NEAR(amount, 1.0f, 0.02f);
    EXPECT_EQ(gui->lastFrame().Find("Name", GuiNodeKind::Field)->text, "Chief");
}

TEST_F(GuiTest, MisuseIsLoggedAndNeverReachesTheLibrary)
{
    // Outside a pass: refused, one error a frame, the value passed in comes back.
    EXPECT_TRUE(gui->Toggle(true));
    EXPECT_EQ(gui->TextField("kept"), "kept");
    EXPECT_FLOAT_EQ(gui->HorizontalSlider(0.3f, 0, 1), 0.3f);
    // Three refused calls but one error, because no frame was stepped between them.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    int passes = 0;
    pass.draw = [&](ImmediateGui& g) {
        ++passes;
        g.BeginArea("A", {0, 0, 100, 100});
        g.EndVertical();  // nothing of that kind is open: refused
        g.BeginHorizontal("box");
        g.BeginScrollView({0, 0}, 50, 50);
        // Returning here skips all three End calls, so the GUI itself has to close what is open
        // when the pass ends.
        if (passes == 1) return;  // the first pass leaves the scroll view, the group and the area open
        g.EndScrollView();
        g.EndHorizontal();
        g.EndArea();
    };
    log.Clear();
    Step();
    // One error for the stray EndVertical and one that lists everything left open, outermost
    // first. The horizontal group stays open despite EndVertical, as a call of the wrong kind
    // closes nothing.
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("EndVertical"), std::string::npos);
    EXPECT_NE(errors[1].find("left open: area A, hgroup, scroll"), std::string::npos);
    log.Clear();
    // This pass closes all it opens. A single error therefore also shows that nothing left open by
    // the first pass carried over.
    Step();
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);  // only the stray EndVertical again
}

TEST_F(GuiTest, ButtonAlignmentFollowsTheSkinAtEachCall)
{
    // The skin changes between two buttons of one pass. If alignment were read once at the end of
    // the pass, both nodes would report MiddleCenter.
    pass.draw = [](ImmediateGui& g) {
        g.BeginArea("A", {0, 0, 200, 200});
        g.skin().button.alignment = TextAnchor::MiddleLeft;
        g.Button("Left", 150);
        g.skin().button.alignment = TextAnchor::MiddleCenter;
        g.Button("Centre", 150);
        g.EndArea();
    };
    Step();
    EXPECT_EQ(gui->lastFrame().Find("Left", GuiNodeKind::Button)->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(gui->lastFrame().Find("Centre", GuiNodeKind::Button)->alignment, TextAnchor::MiddleCenter);
}

TEST_F(GuiTest, TheDumpOpensWithTheGuiBlocks)
{
    pass.draw = [](ImmediateGui& g) {
        g.BeginArea("Bar", {0, 0, 1080, 40});
        g.BeginHorizontal("box");
        g.Button("One", 100);
        g.Label("Status", 120);
        g.EndHorizontal();
        g.EndArea();
        g.BeginArea("Menu", {0, 45, 250, 400});
        g.BeginScrollView({0, 0}, 250, 60);
        g.Button("Visible");
        // The first button is 19 high and this adds 100, which puts "Hidden" below the 60 high
        // view, so the expected dump leaves it out.
        g.Space(100);
        g.Button("Hidden");
        g.EndScrollView();
        g.BeginHorizontal();
        g.Label("Secret", 80);
        {
            // Lasts until the closing brace, so only this field is redacted and the label before
            // it still prints.
            ScopedRedaction hide;
            g.TextField("abc123");
        }
        g.EndHorizontal();
        g.Toggle(true);
        g.HorizontalSlider(0.5f, 0, 1);
        // Height wins over MinHeight: the box comes out 10 high in spite of the minimum of 16.
        g.Box("box", {GuiOption::MinHeight(16), GuiOption::Height(10)});
        g.EndArea();
    };
    Step();
    Step();
    const std::string dump = platform::ui::DumpVisibleTree();
    // Positions are dumped from the bottom left: the Menu area at y 45 with height 400 gives 1920
    // - 45 - 400 = 1475. Widths add up too: the boxed group is 4 + 100 + 8 + 120 + 4 = 236, with 4
    // of padding at each end and a gap of 8.
    const std::string expected = R"(gui Bar [0,1880 1080x40]
  hgroup [0,1893 236x27] (box)
    button [4,1897 100x19] text="One"
    label [112,1903 120x13] text="Status"
gui Menu [0,1475 250x400]
  scroll [0,1815 250x60] scroll(x=0,y=0)
    button [0,1856 57x19] text="Visible"
  hgroup [0,1792 250x19]
    label [0,1798 80x13] text="Secret"
    field [88,1792 162x19] text=<hidden>
  toggle [0,1767 21x21] toggle(on)
  slider [0,1744 250x19] slider=0.500
  box [0,1730 250x10] box(min=16,h=10)
)";
    // Skips the dump's first line and compares only as many characters as expected holds, so
    // whatever follows the GUI blocks does not matter.
    EXPECT_EQ(dump.substr(dump.find('\n') + 1, expected.size()), expected) << dump;
    EXPECT_EQ(dump.find("abc123"), std::string::npos);
    // Redaction affects the dump alone; the frame's node keeps the real text.
    EXPECT_EQ(gui->lastFrame().Find("Secret", GuiNodeKind::Field)->text, "abc123");
}

} // namespace
