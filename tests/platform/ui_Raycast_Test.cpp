/*
 * Checks which interface elements a screen point hits and in what order, from canvas sorting down
 * to groups, masks and turned rects. Each test builds a small scene in code, asks Hits for the
 * names under a point and usually compares the whole list, so an extra, missing or misplaced
 * element fails. The points are offsets from the middle of a 1080 x 1920 screen. Where clicks
 * matter too, the driver taps an element by name and a frame is stepped before the counters are
 * read.
 */
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using platform::ui::EventSystem;
using platform::ui::RaycastResult;

class RaycastTest : public uitest::UiTest {
protected:
    // The names of everything under the point, top-most first.
    std::vector<std::string> Hits(glm::vec2 p)
    {
        // The vector is reused from call to call, so the exact lists compared below rely on
        // RaycastAll replacing its contents.
        EventSystem::RaycastAll(p, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
        return names;
    }
    GameObject* FullScreen(const char* name, platform::ui::Canvas* canvas)
    {
        return uitest::MakeElement(name, canvas->transform(), {0, 0}, {1080, 1920});
    }
    // A full-screen panel on canvas "Front" (101), and on canvas "Back" (100) a "Popup" carrying a nested
    // canvas at 103, not yet sorting on its own.
    struct PopupScene {
        platform::ui::Canvas* back;
        GameObject* popup;
        platform::ui::Canvas* nested;
    };
    // The orders are chosen so that the popup falls behind the front panel as part of "Back" (100
    // < 101) and comes before it on its own (103 > 101). Its 500 x 500 rect is centred, so both
    // elements cover the tested point.
    PopupScene PopupBehindFront()
    {
        auto* back = uitest::MakeCanvas("Back", 100);
        auto* front = uitest::MakeCanvas("Front", 101);
        FullScreen("FrontPanel", front);
        auto* popup = uitest::MakeElement("Popup", back->transform(), {0, 0}, {500, 500});
        auto* nested = popup->AddComponent<platform::ui::Canvas>();
        nested->sortingOrder = 103;
        return {back, popup, nested};
    }
    const glm::vec2 centre{540, 960};
    std::vector<RaycastResult> results;
};

TEST_F(RaycastTest, CanvasesSortByLayerThenOrderThenLoadAndHierarchyOrder)
{
    struct Case {
        const char* what;
        int lowOrder;
        const char* lowLayer;
        int highOrder;
        const char* highLayer;
    };
    // The second canvas is made later; every case expects it on top.
    for (const Case c : {Case{"101 over 100", 101, "Default", 100, "Default"}, Case{"equal orders", 5, "Default", 5, "Default"},
                         Case{"UI over Default", 5000, "Default", -3, "UI"}}) {
        // Equal orders leave the later canvas on top, and -3 on "UI" beats 5000 on "Default"
        // because the layer is compared before the order.
        auto* low = uitest::MakeCanvas("Low", c.lowOrder, c.lowLayer);
        auto* high = uitest::MakeCanvas("High", c.highOrder, c.highLayer);
        FullScreen("LowPanel", low);
        FullScreen("HighPanel", high);
        // This case starts with the orders the wrong way round and swaps them once the panels
        // exist, so an order changed on a live canvas has to count too.
        if (std::string(c.what) == "101 over 100") std::swap(low->sortingOrder, high->sortingOrder);
        const auto names = Hits(centre);
        EXPECT_EQ(names, (std::vector<std::string>{"HighPanel", "LowPanel"})) << c.what;
        // Both canvases must be gone before the next case, whose two-name list would otherwise
        // gain their panels.
        platform::engine::Destroy(low->gameObject());
        platform::engine::Destroy(high->gameObject());
        Frame();
    }
}

TEST_F(RaycastTest, ANestedCanvasSortsOnItsOwnOnlyWithOverrideSorting)
{
    auto* nested = PopupBehindFront().nested;
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"FrontPanel", "Popup"})) << "without override it joins 100";
    nested->SetOverrideSorting(true);
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Popup", "FrontPanel"})) << "103 on its own";
    EXPECT_TRUE(log->Texts(platform::engine::LogLevel::Warning).empty());

    nested->sortingLayerName = "Nowhere";
    // Two ray-casts meet the unknown layer, yet the log must hold a single warning.
    Hits(centre);
    Hits(centre);
    EXPECT_EQ(log->Texts(platform::engine::LogLevel::Warning),
              (std::vector<std::string>{"The sorting layer \"Nowhere\" is not in \"sortingLayers\"; it counts as \"Default\"."}));
}

TEST_F(RaycastTest, ACanvasSwitchedOffAndOnIsHitAsBeforeAndForgetsANestedCanvasThatWentMeanwhile)
{
    const auto [back, popup, nested] = PopupBehindFront();
    nested->SetOverrideSorting(true);
    const std::vector<std::string> both{"Popup", "FrontPanel"};
    EXPECT_EQ(Hits(centre), both);
    // Switching off the root canvas takes the popup with it, even though the popup sorts on its
    // own.
    back->gameObject()->SetActive(false);
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"FrontPanel"}));
    back->gameObject()->SetActive(true);
    EXPECT_EQ(Hits(centre), both);

    back->gameObject()->SetActive(false);
    // The popup goes while its root is inactive, so switching the root on must not bring it back.
    // The new panel then sorts at 100, behind the front panel's 101.
    platform::engine::Destroy(popup);
    Frame();
    back->gameObject()->SetActive(true);
    FullScreen("BackPanel", back);
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"FrontPanel", "BackPanel"}));
}

TEST_F(RaycastTest, GroupsMasksActivityAndTextDecideWhatIsHit)
{
    uitest::MakeEventSystem();
    auto* back = uitest::MakeCanvas("Back", 0);
    auto* behind = FullScreen("Behind", back)->AddComponent<platform::ui::Button>();
    auto* front = uitest::MakeCanvas("Front", 1);
    auto* group = front->gameObject()->AddComponent<platform::ui::CanvasGroup>();
    auto* shield = FullScreen("Shield", front)->AddComponent<platform::ui::Button>();
    int behindClicks = 0;
    int shieldClicks = 0;
    behind->AddListener([&] { ++behindClicks; });
    shield->AddListener([&] { ++shieldClicks; });

    // The group sits on the canvas object, so it governs the shield below it.
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Behind"}));
    driver->Tap("Behind");
    Frame();
    EXPECT_EQ(behindClicks, 1) << "a pass-through group lets the click through";

    group->blocksRaycasts = true;
    group->interactable = false;
    group->alpha = 0.0f;
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Shield", "Behind"})) << "alpha and interactable never change a hit";
    driver->Tap("Shield");
    Frame();
    EXPECT_EQ(shieldClicks, 0) << "its stock button ignores the click";
    EXPECT_EQ(behindClicks, 1) << "and it still blocks";
    platform::engine::Destroy(front->gameObject());
    Frame();

    auto* viewport = uitest::MakeElement("Viewport", back->transform(), {0, 0}, {400, 400});
    viewport->AddComponent<platform::ui::RectMask>();
    // The viewport reaches 200 units above the centre and this child spans 150 to 450. So 180 lies
    // in both, while 250 lies only in the child, where the mask cuts it off.
    uitest::MakeElement("Clipped", viewport->transform(), {0, 300}, {100, 300});
    uitest::MakeElement("Off", back->transform(), {0, 0}, {50, 50})->SetActive(false);
    // The last argument leaves out the image, so the text is the only thing on the label that
    // could be hit.
    auto* label = uitest::MakeElement("Label", back->transform(), {0, 0}, {50, 50}, false);
    label->AddComponent<platform::ui::Text>()->text = "hello";
    EXPECT_EQ(Hits(centre + glm::vec2(0, 180)), (std::vector<std::string>{"Clipped", "Viewport", "Behind"}));
    EXPECT_EQ(Hits(centre + glm::vec2(0, 250)), (std::vector<std::string>{"Behind"})) << "outside the mask";
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Viewport", "Behind"})) << "inactive objects and text are not hit";
    label->GetComponent<platform::ui::Text>()->raycastTarget = true;
    EXPECT_EQ(Hits(centre).front(), "Label");
}

TEST_F(RaycastTest, AGroupThatIgnoresItsParentsTakesTouchesUnderAPassThroughOne)
{
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* outer = uitest::MakeElement("Outer", canvas->transform(), {0, 0}, {600, 600});
    auto* outerGroup = outer->AddComponent<platform::ui::CanvasGroup>();
    outerGroup->blocksRaycasts = false;
    outerGroup->interactable = false;
    outerGroup->alpha = 0.5f;
    auto* inner = uitest::MakeElement("Inner", outer->transform(), {0, 0}, {200, 200});
    auto* innerGroup = inner->AddComponent<platform::ui::CanvasGroup>();
    EXPECT_TRUE(Hits(centre).empty());
    EXPECT_FLOAT_EQ(platform::ui::CanvasGroup::EffectiveAlpha(*inner), 0.5f);
    EXPECT_FALSE(platform::ui::CanvasGroup::GroupsAllowInteraction(*inner));
    // Ignoring the parents frees only the inner element from the outer group: its alpha goes from
    // 0.5 to its own 1, while "Outer" itself stays unhit.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Inner"}));
    EXPECT_FLOAT_EQ(platform::ui::CanvasGroup::EffectiveAlpha(*inner), 1.0f);
    EXPECT_TRUE(platform::ui::CanvasGroup::GroupsAllowInteraction(*inner));
}

TEST_F(RaycastTest, RotatedAndScaledElementsAreHitInTheirOwnSpace)
{
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* bar = uitest::MakeElement("Bar", canvas->transform(), {0, 0}, {200, 40});
    // After a quarter turn the 200 x 40 bar covers 20 units to either side and 100 up and down, so
    // 90 above the centre is a hit and 90 to the right is not.
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* dot = uitest::MakeElement("Dot", canvas->transform(), {300, 0}, {40, 40});
    // Scaled by 3, the dot reaches 60 units from its centre instead of 20, so 55 is inside and 65
    // outside.
    dot->transform()->SetLocalScale(glm::vec3(3.0f));
    uitest::MakeElement("Flat", canvas->transform(), {0, -500}, {-100, 50});
    EXPECT_EQ(Hits(centre + glm::vec2(0, 90)), (std::vector<std::string>{"Bar"}));
    EXPECT_TRUE(Hits(centre + glm::vec2(90, 0)).empty());
    EXPECT_EQ(Hits(centre + glm::vec2(300 + 55, 0)), (std::vector<std::string>{"Dot"}));
    EXPECT_TRUE(Hits(centre + glm::vec2(300 + 65, 0)).empty());
    EXPECT_TRUE(Hits(centre + glm::vec2(0, -500)).empty()) << "a negative size is never hit";

    // An object without a rect counts as the default one: 100 x 100 about its position.
    auto* bare = GameObject::Create("Bare", canvas->transform());
    bare->AddComponent<platform::ui::Image>();
    bare->transform()->SetLocalPosition({-300, 0, 0});
    EXPECT_EQ(Hits(centre + glm::vec2(-300 + 45, 45)), (std::vector<std::string>{"Bare"}));
    EXPECT_TRUE(Hits(centre + glm::vec2(-300 + 55, 0)).empty());
}

} // namespace
