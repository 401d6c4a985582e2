/*
 * Drives dropdowns, buttons and pointer handlers with the taps and drags a user would make, then
 * reads back their state, the events they got and the errors logged. The fixture gives each test
 * an event system and a canvas; driver calls send the input, and Frame() runs a frame so that the
 * effects show. One test uses no input and checks the mapping from screen points to local points
 * directly. Small recording components stand at the receiving end where a control's own state
 * would not tell enough.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using namespace platform::ui;
using Button_ = PointerEventData::InputButton;

class ControlsTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas("Canvas");
    }
    // Nothing in these tests empties the log, so a size that stays at 1 later in a test means that
    // no further error came.
    std::vector<std::string> Errors() const { return log->Texts(platform::engine::LogLevel::Error); }
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, DropdownOptionsSelectionAndItsList)
{
    auto* object = uitest::MakeElement("Pick", canvas->transform(), {0, 400}, {300, 80});
    auto* caption = GameObject::Create("Caption", object->transform())->AddComponent<Text>();
    auto* dropdown = object->AddComponent<Dropdown>();
    // Bound before any option exists, so the first option's text can be seen arriving in the
    // caption.
    dropdown->captionText = caption;
    std::vector<int> changes;
    dropdown->onValueChanged.Add([&](int v) { changes.push_back(v); });

    EXPECT_FALSE(dropdown->SelectedText().has_value()) << "no options, no selected text";
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->AddOptions({"A", "B", "C"});
    EXPECT_EQ(dropdown->SelectedText(), "A");
    EXPECT_EQ(caption->text, "A");

    driver->Tap("Pick");
    Frame();
    ASSERT_TRUE(dropdown->IsOpen());
    // The dump prints the selected text, then value and option count: 0/3 is index 0 of three
    // options.
    EXPECT_NE(DumpVisibleTree().find("dropdown(\"A\" 0/3) (open)"), std::string::npos);
    // List items carry the dropdown's name and a zero-based index, so Option 2 is "C".
    driver->Tap("Pick Option 2");
    Frame();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->SelectedText(), "C");
    EXPECT_EQ(caption->text, "C");

    driver->Tap("Pick");
    Frame();
    driver->Tap("Blocker");
    Frame();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->value(), 2) << "the blocker closes without a change";

    // 9 clamps to the last index, 2, which is already selected, so no callback runs. -3 clamps to
    // 0, a real change, and is reported.
    dropdown->SetValue(9);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->value(), 0) << "clamped";
    EXPECT_EQ(changes, (std::vector<int>{2, 0})) << "the option's pick once, the clamp to 2 is no change";
    EXPECT_NE(DumpVisibleTree().find("dropdown(\"A\" 0/3)"), std::string::npos);

    dropdown->ClearOptions();
    EXPECT_FALSE(dropdown->SelectedText().has_value());
    EXPECT_EQ(caption->text, "");
}

// Records every pointer event it gets with the button that sent it.
class Recorder : public platform::engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> seen;
    void Note(const char* what, const PointerEventData& d)
    {
        // Indexed by the button's enum value, so the names must stay in the order of the enum.
        static const char* names[] = {"Left", "Right", "Middle"};
        seen.push_back(std::string(what) + ":" + names[static_cast<int>(d.button)]);
    }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override
    {
        // A run of drag events is folded into one entry, so the expected lists do not depend on
        // how many steps a drag is cut into. Any other event in between starts a new entry.
        if (seen.empty() || seen.back().rfind("drag", 0) != 0) Note("drag", d);
    }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
};

TEST_F(ControlsTest, RightAndMiddleButtonsPressClickAndDragAsThemselves)
{
    auto* recorder = uitest::MakeElement("Target", canvas->transform(), {0, 0}, {400, 400})->AddComponent<Recorder>();
    driver->Tap("Target", Button_::Right);
    Frame();
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"down:Right", "up:Right", "click:Right"}));
    recorder->seen.clear();
    // One object takes both the press and the drag, so the click still comes, between the up and
    // the end. Drag also sends the release, and the record is complete without a further frame.
    driver->Drag("Target", {100, 0}, 5, Button_::Right);
    EXPECT_EQ(recorder->seen,
              (std::vector<std::string>{"down:Right", "begin:Right", "drag:Right", "up:Right", "click:Right", "end:Right"}));
    recorder->seen.clear();
    driver->Tap("Target", Button_::Middle);
    Frame();
    // Without a button argument the driver taps with the left one.
    driver->Tap("Target");
    Frame();
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"down:Middle", "up:Middle", "click:Middle", "down:Left",
                                                        "up:Left", "click:Left"}));
}

TEST_F(ControlsTest, AScreenPointGoesIntoARotatedScaledRectangleAndBack)
{
    auto* object = uitest::MakeElement("Turned", canvas->transform(), {100, -50}, {200, 100});
    object->transform()->SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    object->transform()->SetLocalScale({2, 0.5f, 1});
    auto& rect = RectTransform::Of(*object);
    (void)rect.GetWorldCorners();
    for (glm::vec2 local : {glm::vec2(0, 0), glm::vec2(40, -20), glm::vec2(-100, 50)}) {
        // Scale comes first, then rotation: (40, -20) becomes (80, -10), and turned by 30 degrees
        // about (74.3, 31.3), before the element's own position is added.
        const glm::vec3 world = object->transform()->TransformPoint(glm::vec3(local, 0));
        glm::vec2 back{};
        // With no camera, world and screen units agree on this canvas, so the world point's x and
        // y serve as the screen point.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, glm::vec2(world), nullptr, back));
        EXPECT_NEAR(back.x, local.x, 1e-3f);
        EXPECT_NEAR(back.y, local.y, 1e-3f);
    }
    // A zero x scale flattens the rectangle to a line. No inverse exists, so the call must report
    // failure instead of handing back a point.
    object->transform()->SetLocalScale({0, 1, 1});
    glm::vec2 none{};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, 0}, nullptr, none));
}

class Counter : public platform::engine::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(ControlsTest, WiredButtonsCallRegisteredMethodsOfTheirTargets)
{
    // Entries name their method by string, so the name has to be registered before a button that
    // uses it is activated.
    platform::engine::ComponentType::Of<Counter>().Method<&Counter::Hit>("Hit");
    // A template: a root holding the counter and a child button wired to it.
    auto* root = GameObject::Create("Panel", canvas->transform());
    // Stays inactive while it is wired, because the entries are resolved on activation. That is
    // when "Missing" is reported and dropped, leaving one of the two entries.
    root->SetActive(false);
    uitest::Place(root, {0, 0}, {600, 600}, false);
    auto* counter = root->AddComponent<Counter>();
    auto* buttonObject = uitest::MakeElement("Go", root->transform(), {0, 0}, {200, 200});
    auto* button = buttonObject->AddComponent<Button>();
    button->onClick.push_back({root->handle(), "Hit"});
    button->onClick.push_back({root->handle(), "Missing"});
    root->SetActive(true);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Button Canvas/Panel/Go: onClick target \"Canvas/Panel\" has no method \"Missing\"; the entry is dropped");
    EXPECT_EQ(button->onClick.size(), 1u);

    driver->Tap("Go");
    Frame();
    EXPECT_EQ(counter->hits, 1);

    // Switched off before copying, so the copy can be renamed before its activation resolves its
    // own entries.
    root->SetActive(false);
    GameObject* copy = platform::engine::Instantiate(*root, canvas->transform());
    copy->SetName("Copy");
    copy->SetActive(true);
    // The template's counter already stands at 1; starting the copy from 0 makes its count
    // independent of that.
    copy->GetComponent<Counter>()->hits = 0;
    driver->Tap("Copy/Go");
    Frame();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1) << "the copy's button calls the copy's counter";
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(Errors().size(), 1u) << "the copy's entries resolved";

    // One way to lose a target: the component goes while its object stays. The button must then
    // find nothing to call and log nothing.
    platform::engine::Destroy(copy->GetComponent<Counter>());
    Frame();
    copy->GetComponentInChildren<Button>()->InvokeClick();
    auto* loose = uitest::MakeElement("Loose", canvas->transform(), {300, 300}, {50, 50});
    loose->SetActive(false);
    auto* looseButton = loose->AddComponent<Button>();
    auto* gone = GameObject::Create("Gone");
    gone->AddComponent<Counter>();
    looseButton->onClick.push_back({gone->handle(), "Hit"});
    // The other way to lose a target: the entry resolves here while "Gone" still exists, and the
    // whole object is destroyed afterwards. Destroying it first would test an entry that could not
    // be resolved at all.
    loose->SetActive(true);
    platform::engine::Destroy(gone);
    Frame();
    looseButton->InvokeClick();
    EXPECT_EQ(Errors().size(), 1u) << "a target that went away does nothing";
}

} // namespace
