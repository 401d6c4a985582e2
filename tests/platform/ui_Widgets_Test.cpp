/*
 * Checks widget behaviour from three sides: when a toggle and a slider raise their change events,
 * which object each tween shortcut registers under, and when a fade reads its start value. The
 * tween tests go through the one current TweenManager, which finds tweens by target address. They
 * advance time by hand with Frame, so a value can be checked at an exact point of a tween.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AudioSource.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using platform::tween::TweenManager;
using namespace platform::ui;
using namespace platform::tween;

class WidgetTest : public uitest::UiTest {};

TEST_F(WidgetTest, ToggleAndSliderRaiseTheirEventsOnAChangeOnly)
{
    uitest::MakeEventSystem();
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* toggle = uitest::MakeElement("Toggle", canvas->transform(), {0, 0}, {100, 100})->AddComponent<Toggle>();
    std::vector<bool> toggled;
    toggle->onValueChanged.Add([&](bool on) { toggled.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    driver->Tap("Toggle");
    Frame();
    toggle->interactable = false;
    driver->Tap("Toggle");
    Frame();
    // The first SetIsOn gives true and the repeat gives nothing. The first tap flips it to false,
    // and the second is ignored because interactable is off by then.
    EXPECT_EQ(toggled, (std::vector<bool>{true, false})) << "a click flips it, when interactable";

    auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    // With a range of 0 to 10, 5 is raised, the second 5 is no change, 12 clamps to 10 and is
    // raised, 10 equals the stored value, and -1 clamps to 0 and is raised.
    for (float v : {5.0f, 5.0f, 12.0f, 10.0f, -1.0f}) slider->SetValue(v);
    EXPECT_EQ(values, (std::vector<float>{5, 10, 0})) << "clamped, and raised on a change only";
}

TEST_F(WidgetTest, EachShortcutTargetsTheComponentItWrites)
{
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* object = uitest::MakeElement("Widget", canvas->transform(), {0, 0}, {100, 100});
    auto* group = object->AddComponent<CanvasGroup>();
    auto* rect = object->GetComponent<RectTransform>();
    auto* element = object->AddComponent<LayoutElement>();
    auto* image = object->GetComponent<Image>();
    auto* text = GameObject::Create("Label", object->transform())->AddComponent<Text>();
    auto* slider = object->AddComponent<Slider>();
    auto* scroll = object->AddComponent<ScrollRect>();
    auto* audio = object->AddComponent<platform::engine::AudioSource>();
    struct Case {
        const char* name;
        // Held as a bare address, so it must come from the pointer type the tween is registered
        // with. The two colour cases convert to Graphic first, because a base part may sit at
        // another address than the whole object.
        const void* target;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"DoFade(CanvasGroup)", group, [&] { DoFade(*group, 0.0f, 1.0f); }},
        {"DoAnchorPos", rect, [&] { DoAnchorPos(*rect, {5, 5}, 1.0f); }},
        {"DoAnchorPosX", rect, [&] { DoAnchorPosX(*rect, 5, 1.0f); }},
        {"DoAnchorPosY", rect, [&] { DoAnchorPosY(*rect, 5, 1.0f); }},
        {"DoLocalMoveX", rect, [&] { DoLocalMoveX(*rect, 5, 1.0f); }},
        {"DoLocalMoveY", rect, [&] { DoLocalMoveY(*rect, 5, 1.0f); }},
        {"DoSizeDelta", rect, [&] { DoSizeDelta(*rect, {5, 5}, 1.0f); }},
        {"DoPreferredSize", element, [&] { DoPreferredSize(*element, {5, 5}, 1.0f); }},
        {"DoColor(Image)", static_cast<Graphic*>(image), [&] { DoColor(*image, {0, 0, 0, 1}, 1.0f); }},
        {"DoColor(Text)", static_cast<Graphic*>(text), [&] { DoColor(*text, {0, 0, 0, 1}, 1.0f); }},
        {"DoMaxVisibleCharacters", text, [&] { DoMaxVisibleCharacters(*text, 5, 1.0f); }},
        {"DoValue", slider, [&] { DoValue(*slider, 1.0f, 1.0f); }},
        {"DoVerticalNormalizedPosition", scroll, [&] { DoVerticalNormalizedPosition(*scroll, 0.0f, 1.0f); }},
        {"DoFade(AudioSource)", audio, [&] { DoFade(*audio, 0.0f, 1.0f); }},
    };
    auto& tweens = TweenManager::Current();
    // Each tween is killed before the next case starts. Six cases share rect, so one left running
    // would raise the count that Kill returns above 1.
    for (const Case& c : cases) {
        c.make();
        EXPECT_TRUE(tweens.IsTweening(c.target)) << c.name;
        EXPECT_FALSE(tweens.IsTweening(object->transform())) << c.name << ": not on the transform";
        EXPECT_EQ(tweens.Kill(c.target), 1) << c.name;
    }
    // Half a second on, a tween that survived its Kill would have moved these values away from
    // their defaults.
    Frame(0.5f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(text->maxVisibleCharacters, -1);
}

TEST_F(WidgetTest, AFadeReadsItsStartWhenItPlaysAndEndsSilentlyWithItsGroup)
{
    auto* group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    DoFade(*group, 0.0f, 1.0f).SetEase(platform::tween::Ease::Linear);
    // Set after DoFade but before the first frame. The fade must start from this 0.5, so halfway
    // to 0 it reads 0.25; a start taken at creation, from alpha 1, would give 0.5.
    group->alpha = 0.5f;
    Frame(0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    platform::engine::Destroy(group->gameObject());
    Frame(0.1f);
    // By now 1.2 s have passed in all, beyond the fade's one second, and no tween may remain for
    // the destroyed group.
    Frame(0.6f);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

} // namespace
