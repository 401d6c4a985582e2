/*
 * Drives on-screen buttons with simulated touches and a stepped clock, then checks scale, colour,
 * sounds and click reports. The fixture puts a button on an image box, gives it a shared sound
 * recorder and counts its clicks and release reports in two fields that the tests read back. A
 * test presses or taps an object by its name, lets time pass through Wait so that tweens, repeats
 * and lock-outs can run, and only then compares. The tab, badge and toggle tests build their own
 * objects on the same fixture and read the state of those components directly.
 */
#include "kernel/audio/ISoundService.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/framework_Pointer_Support.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/ButtonRepeatable.h"
#include "ui/framework/ButtonToggle.h"
#include "ui/framework/NotificationsButton.h"
#include "ui/framework/TabButton.h"
#include "ui/framework/TabButtonsGroup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ui::RectTransform;

// Stands in for the sound service: nothing is played, and each request is stored so that a test
// can check which effect was asked for and when.
struct RecordingSound : kernel::ISoundService {
    std::vector<std::string> played;
    std::vector<float> times;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1.0f; }
    void SetVolume(float) override {}
    void PlaySound(std::string_view name) override
    {
        // Both lists grow in the same call, so one index describes the same effect in played and
        // in times.
        played.emplace_back(name);
        times.push_back(platform::engine::Time::Current().time());
    }
};

class ButtonTest : public frameworktest::PointerFixture {
protected:
    // Builds a box with a button of type B on it. The background and the sound service are
    // assigned before Initialize runs, and the two counters subscribe after it. B needs the
    // members used here, such as _background, onClick and onClickReleased.
    template <class B = ui::ButtonBase>
    B* NewButton(const std::string& name, glm::vec2 position, glm::vec2 size, platform::engine::Transform* parent = nullptr)
    {
        auto* object = Box(name, position, size, parent);
        auto* image = object->GetComponent<platform::ui::Image>();
        // The three colour channels differ, so a mix-up between them shows, and the
        // half-transparent alpha reveals a press that would darken alpha too.
        image->color = {0.8f, 0.4f, 1.0f, 0.5f};
        auto* button = object->AddComponent<B>();
        button->_background = image;
        button->soundService = sound;
        button->Initialize();
        button->onClick.Add([this] { ++clicks; });
        button->onClickReleased.Add([this] { ++released; });
        return button;
    }
    // Time advances in steps of 0.01 s, so a change made by a tween or a repeat shows up to one
    // step late. The tolerances of 0.011 s further down allow for that.
    void Wait(float seconds) { app->RunFor(seconds, 0.01f); }
    static float Scale(ui::ButtonBase* b) { return b->transform()->localScale().x; }

    // One recorder serves all buttons a test makes through NewButton, so its lists hold their
    // effects together in the order of the calls.
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    int clicks = 0;
    int released = 0;
};

TEST_F(ButtonTest, APressShrinksAndDarkensAndTheReleaseSpringsBackThenReportsTheRelease)
{
    auto* button = NewButton("Buy", {0, 0}, {300, 150});
    Press("Buy");
    Wait(0.3f);
    EXPECT_TRUE(button->IsPressedDown());
    EXPECT_NEAR(Scale(button), 0.9f, 1e-4f);
    // Taken as a copy, because the release further down changes the colour of the image again.
    const glm::vec4 pressed = button->_background.get()->color;
    // Pressing multiplies each colour channel by 0.75: 0.8 becomes 0.6, 0.4 becomes 0.3 and 1.0
    // becomes 0.75.
    EXPECT_NEAR(pressed.r, 0.6f, 1e-4f);
    EXPECT_NEAR(pressed.g, 0.3f, 1e-4f);
    EXPECT_NEAR(pressed.b, 0.75f, 1e-4f);
    EXPECT_NEAR(pressed.a, 0.5f, 1e-4f) << "alpha kept";

    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(released, 0) << "not before the colour tween has finished";
    float highest = 0.0f;
    // The overshoot lasts only part of the 0.25 s, so the scale is sampled after each step. One
    // long wait would show just the final 1.0.
    for (int i = 0; i < 25; ++i) {
        Wait(0.01f);
        highest = std::max(highest, Scale(button));
    }
    EXPECT_GT(highest, 1.0f) << "out-back overshoots";
    EXPECT_EQ(released, 1);
    EXPECT_NEAR(Scale(button), 1.0f, 1e-4f);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"ui_button_click"}));

    // Both fields are set after Initialize and still take effect, so the button reads them at the
    // time of the click.
    button->_useCustomSound = true;
    button->_soundName = "fx_coin";
    Tap("Buy");
    Wait(0.3f);
    EXPECT_EQ(sound->played.back(), "fx_coin");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(released, 2) << "one release report per tap";
}

TEST_F(ButtonTest, HalfAnInchInAScrollViewHandsTheDragToTheViewAndCancelsTheClick)
{
    // 400 dpi: half an inch is 200 px.
    auto* view = Box("View", {0, 0}, {1000, 1000});
    auto* scroll = view->AddComponent<platform::ui::ScrollRect>();
    // With horizontal scrolling off, the view counts as a vertical one, which is what the button
    // reports below.
    scroll->horizontal = false;
    auto* content = Box("Content", {0, 0}, {1000, 2000}, view->transform(), false);
    // The content hangs from the top edge of the view and stretches across its width. At 2000 px
    // against a view of 1000 px it leaves 1000 px to scroll.
    auto& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 2000});
    scroll->content = &contentRect;
    // The button is a child of the content, not of the view itself, so its parent scroll has to be
    // found further up the hierarchy.
    auto* button = NewButton("Card", {0, -500}, {800, 800}, content->transform());
    ASSERT_EQ(button->ParentScroll(), scroll);
    EXPECT_TRUE(button->IsVerticalScroll());
    EXPECT_FALSE(button->IsHorizontalScroll());
    scroll->SetVerticalNormalizedPosition(1.0f);

    // 0.4 inch inside the button: still a click, and the view stays.
    Press("Card");
    // Four steps of 40 px make 160 px, which is below the 200 px threshold.
    for (int i = 0; i < 4; ++i) MoveBy({0, 40});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Lets the release animation end before the same button is pressed again.
    Wait(0.3f);

    // 0.6 inch: past the threshold the view takes the drag; no click.
    Press("Card");
    // The fifth step reaches 200 px and hands the drag over. The button gives up its press at that
    // point, while the finger is still down.
    for (int i = 0; i < 6; ++i) MoveBy({0, 40});
    EXPECT_TRUE(button->IsDragging());
    EXPECT_FALSE(button->IsPressedDown());
    // After the hand-off the view gets 40 + 300 = 340 px. With 1000 px to scroll, the position
    // falls from 1.0 to 1.0 - 0.34 = 0.66.
    for (int i = 0; i < 3; ++i) MoveBy({0, 100});
    Release();
    EXPECT_EQ(clicks, 1);
    // The view moves by what comes after the hand-off at 200 px: the sixth 40 px step and 300 px more.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.66f, 1e-3f);
    EXPECT_FALSE(button->IsDragging());
}

TEST_F(ButtonTest, SlidingOffDisablingAndANonInteractableButtonNeverClick)
{
    auto* button = NewButton("Buy", {0, 0}, {300, 150});
    Press("Buy");
    // The button is 150 px high, so 600 px upwards takes the finger well outside it.
    MoveBy({0, 600});
    EXPECT_FALSE(button->IsPressedDown()) << "the exit releases";
    Release();
    Wait(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(released, 1) << "the release animation played";
    EXPECT_NEAR(Scale(button), 1.0f, 1e-4f);

    // Disabled with the finger inside: the release animates, nothing clicks.
    Press("Buy");
    Wait(0.05f);
    ASSERT_TRUE(button->IsPressedDown());
    ASSERT_TRUE(button->IsPointerInside());
    // Deactivating the object has to drop the press at once, without waiting for a pointer event
    // or a frame.
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->IsPressedDown());
    EXPECT_EQ(clicks, 0);
    // No click has happened so far in this test, neither after sliding off nor after disabling, so
    // the recorder is still empty.
    EXPECT_EQ(sound->played.size(), 0u);
    // The finger is lifted while the button is inactive, so that the next press starts from a
    // pointer that is up.
    Release();
    button->gameObject()->SetActive(true);
    Wait(0.3f);

    button->SetInteractable(false);
    Press("Buy");
    Wait(0.1f);
    EXPECT_FALSE(button->IsPressedDown());
    EXPECT_NEAR(Scale(button), 1.0f, 1e-4f);
    Release();
    EXPECT_EQ(clicks, 0);

    // A group above that is not interactable makes it inert as well.
    button->SetInteractable(true);
    auto* group = canvasObject->AddComponent<platform::ui::CanvasGroup>();
    group->interactable = false;
    // The group was added after the button had been set up, so Initialize runs again before the
    // state of the parent canvas is checked.
    button->Initialize();
    EXPECT_FALSE(button->IsParentCanvasInteractable());
    Tap("Buy");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ARepeatableButtonSpeedsUpWhileHeldAndStopsWhenTheFilterNamesAnother)
{
    auto* button = NewButton<ui::ButtonRepeatable>("Upgrade", {0, 0}, {300, 150});
    // The button is given the input module because a filter set there while the finger is down
    // must end the repeats.
    button->_inputModule = module.get();
    std::vector<float> times;
    button->onClick.Add([&] { times.push_back(platform::engine::Time::Current().time()); });
    Wait(1.0f);  // no click in the last 0.2 s
    Press("Upgrade");
    // The fallback of -1 makes the comparison fail cleanly when no click came, instead of reading
    // the front of an empty list.
    const float start = times.empty() ? -1.0f : times.front();
    EXPECT_NEAR(start, platform::engine::Time::Current().time(), 1e-4f) << "the first click comes with the press";
    Wait(4.5f);
    // An assertion that stops the test, because the checks below index into the list and read its
    // last two entries.
    ASSERT_GE(times.size(), 30u);
    // 0, 0.5, 0.7, 0.88 ...: each gap to within a frame.
    const std::vector<float> gaps = {0.5f, 0.2f, 0.182f, 0.176f};
    // Measured from the press, these gaps put the clicks at 0.5, 0.7, 0.882 and 1.058 s.
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 0.011f) << "gap " << i;
    // 0.05 s is the shortest gap allowed between two clicks, however long the button is held.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.05f - 1e-4f) << i;
    // Starts at 3, so the first comparison is 0.182 s against 0.2 s and the long opening pause of
    // 0.5 s stays out. The extra 0.011 s absorbs clicks that land on the neighbouring frame.
    for (std::size_t i = 3; i < times.size(); ++i)
        EXPECT_LE(times[i] - times[i - 1], times[i - 1] - times[i - 2] + 0.011f) << "never slower again, " << i;
    EXPECT_NEAR(times.back() - times[times.size() - 2], 0.05f, 0.011f) << "the final pace";
    // Effects keep at least 0.07 s between them while clicks come down to 0.05 s, so some clicks
    // near the end stay silent.
    for (std::size_t i = 1; i < sound->times.size(); ++i)
        EXPECT_GE(sound->times[i] - sound->times[i - 1], 0.07f - 1e-4f) << "effect " << i;
    EXPECT_LT(sound->times.size(), times.size()) << "at the final pace not every click has its effect";

    // The filter now names a different object while the finger is still on this button. The press
    // must end by itself within two frames, without a release.
    module->clickableObject = std::string("TutorialArrow");
    const std::size_t before = times.size();
    Wait(0.02f);
    EXPECT_FALSE(button->IsPressedDown());
    Wait(0.5f);
    EXPECT_EQ(times.size(), before);
    Release();
    EXPECT_EQ(times.size(), before) << "a release never clicks";
}

TEST_F(ButtonTest, TabsSelectOnceAndLockTheOthersOutForAFifthOfASecond)
{
    auto* bar = Box("Tabs", {0, 0}, {900, 150}, nullptr, false);
    auto* group = bar->AddComponent<ui::TabButtonsGroup>();
    std::vector<ui::TabButton*> tabs;
    for (int i = 0; i < 3; ++i) {
        // The centres lie at -300, 0 and 300 px and each tab is 280 px wide, so a tap on one
        // cannot land on its neighbour.
        auto* object = Box("Tab" + std::to_string(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {280, 150}, bar->transform());
        auto* tab = object->AddComponent<ui::TabButton>();
        tab->_background = object->GetComponent<platform::ui::Image>();
        // Added before the group is initialised, which must remove it. If it survived, the first
        // selection would fail the test.
        tab->onSelected.Add([](ui::TabButton&) { ADD_FAILURE() << "dropped at initialisation"; });
        tabs.push_back(tab);
    }
    std::vector<int> selected;
    group->Initialize();
    // Subscribing after Initialize keeps the preselection of tab 0 out of the recorded list.
    group->onTabSelected.Add([&](int index) { selected.push_back(index); });
    EXPECT_EQ(group->SelectedTabButtonIndex(), 0);
    EXPECT_TRUE(tabs[0]->IsSelected());
    Wait(0.5f);

    Tap("Tab1");
    EXPECT_EQ(selected, (std::vector<int>{1}));
    // 0.05 s after the selection is still within the lock of 0.2 s, so the tap on Tab2 is ignored.
    // The later wait of 0.3 s outlasts the lock.
    Wait(0.05f);
    EXPECT_FALSE(tabs[0]->IsSelected());
    Tap("Tab2");
    EXPECT_EQ(selected, (std::vector<int>{1})) << "locked out";
    Wait(0.3f);
    // Tapping the selected tab reports nothing and starts no new lock, since the tap on Tab2 right
    // after it goes through.
    Tap("Tab1");
    EXPECT_EQ(selected, (std::vector<int>{1})) << "already selected";
    Tap("Tab2");
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    EXPECT_EQ(group->SelectedTabButtonIndex(), 2);
    // There are only the indices 0 to 2. An index beyond them leaves the selection as it was.
    group->Select(7);
    EXPECT_EQ(group->SelectedTabButtonIndex(), 2);
}

TEST_F(ButtonTest, TheBadgeHidesAtZeroAndStillCountsBelow)
{
    auto* button = NewButton<ui::NotificationsButton>("Mail", {0, 0}, {200, 200});
    auto* badge = Box("Badge", {80, 80}, {60, 60}, button->transform());
    auto* label = badge->AddComponent<platform::ui::Text>();
    button->_notification = badge;
    button->_notificationsLabel = label;
    button->ResetNotifications();
    struct Step {
        void (ui::NotificationsButton::*call)();
        bool shown;
        const char* text;
    };
    // The steps build on each other and the count runs 1, 0, -1, 0. Zero appears twice with
    // different results: hidden when reached by a decrease, shown when reached by an increase, so
    // visibility does not depend on the number alone.
    for (const Step& s : {Step{&ui::NotificationsButton::IncreaseNotifications, true, "1"},
                          Step{&ui::NotificationsButton::DecreaseNotifications, false, "0"},
                          Step{&ui::NotificationsButton::DecreaseNotifications, false, "-1"},
                          Step{&ui::NotificationsButton::IncreaseNotifications, true, "0"}}) {
        (button->*s.call)();
        EXPECT_EQ(badge->activeSelf(), s.shown) << s.text;
        EXPECT_EQ(label->text, s.text);
    }
}

TEST_F(ButtonTest, ADeselectedToggleReturnsToItsNormalSizeWithOrWithoutANameGroup)
{
    for (bool withName : {true, false}) {
        auto* object = Box(withName ? "Named" : "Plain", {0, 0}, {200, 100});
        auto* element = object->AddComponent<platform::ui::LayoutElement>();
        element->SetPreferredWidth(200);
        element->SetPreferredHeight(100);
        auto* toggle = object->AddComponent<platform::ui::Toggle>();
        auto* look = object->AddComponent<ui::ButtonToggle>();
        look->_element = element;
        look->_background = object->GetComponent<platform::ui::Image>();
        look->_normalSize = {200, 100};
        look->_expandedSize = {320, 100};
        look->_normalBackground = "tab_off";
        look->_expandedBackground = "tab_on";
        // Stays null in the second round, where the toggle must resize and swap its sprite without
        // a name to fade.
        platform::ui::CanvasGroup* name = nullptr;
        if (withName) {
            name = Group("Name", object->transform());
            name->alpha = 0.0f;
            look->_nameGroup = name;
        }
        int selected = 0, deselected = 0;
        // A call with true adds 1 and a call with false adds 100, so a total of 1 proves a single
        // call and its argument at once.
        look->onSelected.Add([&](bool v) { selected += v ? 1 : 100; });
        look->onDeselected.Add([&](bool v) { deselected += v ? 1 : 100; });
        look->Initialize();

        toggle->SetIsOn(true);
        Wait(0.3f);
        EXPECT_FLOAT_EQ(element->preferredWidth(), 320.0f);
        EXPECT_EQ(look->_background.get()->spriteName, "tab_on");
        if (name) {
            EXPECT_FLOAT_EQ(name->alpha, 1.0f);
        }
        toggle->SetIsOn(false);
        Wait(0.3f);
        EXPECT_FLOAT_EQ(element->preferredWidth(), 200.0f) << withName;
        EXPECT_EQ(look->_background.get()->spriteName, "tab_off");
        if (name) {
            EXPECT_FLOAT_EQ(name->alpha, 0.0f);
        }
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(deselected, 1) << "raised with true";
        // The next round puts its object in the same place, so this one is destroyed and given two
        // frames to go.
        platform::engine::Destroy(object);
        Wait(0.02f);
    }
}

} // namespace
