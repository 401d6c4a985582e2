/*
 * Checks how a vertical scroll view maps its content's offset to a normalized position, and how
 * drags move and clamp it. The fixture puts 2000 units of content in a view of 1000, which leaves
 * 1000 units of travel. The position therefore reads 1 - y / 1000, where y is the content's
 * anchored height above its start.
 */
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;
using platform::ui::ScrollRect;

// A vertical scroll view of 600 x 1000 whose content hangs from the view's top.
class ScrollTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        uitest::MakeEventSystem();
        auto* canvas = uitest::MakeCanvas("Canvas");
        auto* object = uitest::MakeElement("Scroll", canvas->transform(), {0, 0}, {600, 1000}, false);
        scroll = object->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Unlike the scroll object, the viewport keeps its image, which gives the drags something
        // to hit.
        auto* viewport = uitest::MakeElement("Viewport", object->transform(), {0, 0}, {600, 1000});
        viewport->AddComponent<platform::ui::RectMask>();
        content = &RectTransform::Of(*GameObject::Create("Content", viewport->transform()));
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // The anchors span the view's width, so a delta of 0 keeps the content exactly that wide,
        // while 2000 is its full height.
        content->SetSizeDelta({0, 2000});
        scroll->viewport = &RectTransform::Of(*viewport);
        scroll->content = content;
        scroll->onValueChanged.Add([this](glm::vec2) { ++changes; });
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int changes = 0;
};

TEST_F(ScrollTest, OneIsTheTopAndZeroTheBottom)
{
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000.0f) << "the content's bottom at the view's bottom";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // A quarter of the way up from the bottom leaves 0.75 of the 1000 units scrolled.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 750.0f);
    EXPECT_EQ(changes, 2);
}

TEST_F(ScrollTest, ADragMovesByThePointerOverTheCanvasScaleAndIsClampedAtBothEnds)
{
    // The canvas has no scaler, so one pixel of drag is one unit of content.
    driver->Drag("Viewport", {0, 300}, 3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-5f) << "300 px of 1000 px of travel";
    driver->Drag("Viewport", {40, 2000}, 4);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f) << "horizontal is off";
    driver->Drag("Viewport", {0, -5000}, 2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollTest, ContentNoTallerThanTheViewReadsZeroAndDoesNotMove)
{
    // With 800 units in a view of 1000 there is no travel to divide by, so neither the setter nor
    // a drag may move the content or report a change.
    content->SetSizeDelta({0, 800});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    driver->Drag("Viewport", {0, 300}, 3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_EQ(changes, 0);
}

} // namespace
