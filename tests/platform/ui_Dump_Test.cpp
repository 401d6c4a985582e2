/*
 * Builds small canvas trees and compares the output of DumpVisibleTree with an exact string, so a
 * change in spacing, tag order or number format fails here. The larger test sets up its components
 * first, runs frames, and dumps last. Boxes print as left,bottom and size, measured from the
 * screen's bottom left. TaggedMenu supplies a tag of its own through the dump's interface.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using namespace platform::ui;

// Stands for a menu: it adds its state to its line.
class TaggedMenu : public platform::engine::Component, public IUiDumpTags {
public:
    // A fixed text: its sort=20 is not read from the canvas, while the order=20 on the same line
    // comes from sortingOrder.
    void AppendDumpTags(std::vector<std::string>& tags) const override { tags.emplace_back("menu(visible focus sort=20)"); }
};

class DumpTest : public uitest::UiTest {};

TEST_F(DumpTest, NothingVisible)
{
    auto* canvas = uitest::MakeCanvas("Empty");
    uitest::MakeElement("Hidden", canvas->transform(), {0, 0}, {10, 10})->SetActive(false);
    // No Frame() runs before this dump, so the header must say frame 0.
    EXPECT_EQ(DumpVisibleTree(), "== ui frame 0 screen 1080x1920\n(nothing visible)\n== end ui\n");
}

TEST_F(DumpTest, BlocksTopMostFirstWithTheVisibleSubtreesAndTheirTags)
{
    auto* back = uitest::MakeCanvas("Back", 0);
    auto* title = uitest::MakeElement("Title", back->transform(), {0, 800}, {400, 100}, false);
    title->AddComponent<Text>()->text = "Hello \"you\"";
    auto* panel = uitest::MakeElement("Panel", back->transform(), {0, 0}, {600, 400});
    panel->GetComponent<Image>()->spriteName = "panel";
    // Offsets run from centre to centre: left is 540 + 250 - 40 = 750, bottom is 960 + 150 - 40 =
    // 1070.
    uitest::MakeElement("Close", panel->transform(), {250, 150}, {80, 80})->AddComponent<Button>()->interactable = false;
    auto* user = uitest::MakeElement("UserId", back->transform(), {0, -800}, {400, 60}, false)->AddComponent<Text>();
    user->text = "player-123";
    user->redactInDump = true;
    auto* faded = uitest::MakeElement("Faded", back->transform(), {0, 0}, {100, 100}, false);
    faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Active and with an image, yet absent from the dump: the zero alpha of its parent's group
    // hides it.
    uitest::MakeElement("Ghost", faded->transform(), {0, 0}, {50, 50});
    uitest::MakeElement("Off", back->transform(), {0, 0}, {50, 50})->SetActive(false);
    auto* half = uitest::MakeElement("Half", back->transform(), {0, -400}, {200, 100}, false);
    auto* group = half->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    group->blocksRaycasts = false;
    half->AddComponent<Image>();
    auto* popup = uitest::MakeElement("Popup", back->transform(), {0, 0}, {500, 500}, false);
    auto* nested = popup->AddComponent<Canvas>();
    nested->sortingOrder = 20;
    // Gives the popup a block of its own, so Window is listed there and not under Back.
    nested->SetOverrideSorting(true);
    popup->AddComponent<TaggedMenu>();
    uitest::MakeElement("Window", popup->transform(), {0, 0}, {300, 200});

    // The UI layer outranks the order: Front at 10 comes before Popup at 20.
    auto* front = uitest::MakeCanvas("Front", 10, "UI");
    auto* bar = uitest::MakeElement("Bar", front->transform(), {0, 300}, {500, 40});
    bar->AddComponent<Slider>()->SetValue(0.42f);
    auto* typing = uitest::MakeElement("Typing", front->transform(), {0, 0}, {500, 40}, false)->AddComponent<Text>();
    // The total of 14 counts the markup too, and é as one character: 2 + 5 + 1 + 6.
    typing->text = "Fé<sup>%</sup>";
    typing->maxVisibleCharacters = 2;
    auto* typed = uitest::MakeElement("Typed", front->transform(), {0, -100}, {500, 40}, false)->AddComponent<Text>();
    typed->text = "Fé";
    // The limit equals the text's length, so no chars tag appears; counting the bytes of é would
    // give 2/3.
    typed->maxVisibleCharacters = 2;
    // Has the highest order but nothing to show, so it gets no block.
    uitest::MakeCanvas("Blank", 50);
    Frame();
    Frame();

    const std::string expected = fmt::format(
        "== ui frame {} screen 1080x1920\n"
        "canvas Front layer=UI order=10\n"
        "  Bar [290,1240 500x40] image slider=0.42\n"
        "  Typing [290,940 500x40] text=\"Fé\" chars=2/14\n"
        "  Typed [290,840 500x40] text=\"Fé\"\n"
        "canvas Popup layer=Default order=20 menu(visible focus sort=20)\n"
        "  Window [390,860 300x200] image\n"
        "canvas Back layer=Default order=0\n"
        "  Title [340,1710 400x100] text=\"Hello \\\"you\\\"\"\n"
        "  Panel [240,760 600x400] image(sprite=panel)\n"
        "    Close [750,1070 80x80] image button(disabled)\n"
        "  UserId [340,130 400x60] text=<hidden>\n"
        "  Half [440,510 200x100] alpha=0.50 group(passthrough) image\n"
        "== end ui\n",
        platform::engine::Time::Current().frameCount());
    EXPECT_EQ(DumpVisibleTree(), expected);
}

} // namespace
