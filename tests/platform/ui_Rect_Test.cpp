/*
 * Checks where rects end up: how anchors, pivot, position and size combine with the parent, how a
 * canvas scaler turns the screen size into a factor, and how direct moves of a transform feed back
 * into the rect. The fixture makes one root canvas, and Element hangs new rects from it or from a
 * given parent. Some results are read straight after a setter and others after Frame has stepped
 * the application, so both the immediate and the laid-out values are covered.
 */
#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using platform::engine::Screen;
using platform::ui::Rect;
using platform::ui::RectTransform;

class RectTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        // The base set-up creates the application, so it runs before the canvas is made.
        UiTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
    }
    RectTransform& Element(const char* name, platform::engine::Transform* parent = nullptr)
    {
        auto* object = GameObject::Create(name, parent ? parent : canvas->transform());
        return RectTransform::Of(*object);
    }
    static void ExpectBounds(const Rect& r, float x, float y, float w, float h)
    {
        EXPECT_NEAR(r.x, x, 1e-3f);
        EXPECT_NEAR(r.y, y, 1e-3f);
        EXPECT_NEAR(r.width, w, 1e-3f);
        EXPECT_NEAR(r.height, h, 1e-3f);
    }

    platform::ui::Canvas* canvas = nullptr;
};

TEST_F(RectTest, AnchorsPivotsAndOffsetsPlaceTheRectInItsParent)
{
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, size;
        Rect local;   // rect around the pivot
        Rect screen;  // world bounds on a 1080 x 1920 canvas
    };
    // In the first case the pivot lands at (540 + 10, 960 + 20) = (550, 980), and half of 100 x 50
    // back from there is (500, 955). In the stretched case the size is added to the parent's: 1080
    // - 40 = 1040 and 1920 - 60 = 1860. In the last, the pivot is the screen's top-left corner (0,
    // 1920), so a height of 100 puts the bottom at 1820.
    const Case cases[] = {
        {"centre anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50},
         {500, 955, 100, 50}},
        {"stretched, inset 10/20 and 30/40", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60},
         {-520, -930, 1040, 1860}, {10, 20, 1040, 1860}},
        {"top-left pivot at the top-left anchor", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 100}, {0, -100, 200, 100},
         {0, 1820, 200, 100}},
    };
    for (const Case& c : cases) {
        RectTransform& r = Element(c.what);
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchored);
        r.SetSizeDelta(c.size);
        SCOPED_TRACE(c.what);
        ExpectBounds(r.rect(), c.local.x, c.local.y, c.local.width, c.local.height);
        ExpectBounds(r.WorldBounds(), c.screen.x, c.screen.y, c.screen.width, c.screen.height);
    }
}

TEST_F(RectTest, OffsetsRoundTripAndSizesKeepThePivotInPlace)
{
    RectTransform& r = Element("Stretched");
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    EXPECT_EQ(r.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r.offsetMax(), glm::vec2(-30, -40));
    // The size delta is the upper offset minus the lower: -30 - 10 = -40 and -40 - 20 = -60. With
    // the pivot in the middle, the position is halfway between the offsets: (10 - 30) / 2 = -10
    // and (20 - 40) / 2 = -10.
    EXPECT_EQ(r.sizeDelta(), glm::vec2(-40, -60));
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(-10, -10));

    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(r.rect().width, 500.0f);
    EXPECT_FLOAT_EQ(r.sizeDelta().x, 500.0f - 1080.0f) << "stretched: the anchors' span counts";
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(-10, -10)) << "the pivot stays";

    RectTransform& point = Element("Point");
    point.SetAnchoredPosition({5, 6});
    point.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    // The default anchors meet in one point, so the size delta is the size itself. The width keeps
    // its default of 100.
    EXPECT_EQ(point.sizeDelta(), glm::vec2(100, 300));
    EXPECT_EQ(point.anchoredPosition(), glm::vec2(5, 6));
}

TEST_F(RectTest, WorldCornersFollowAParentScaledAndTurned)
{
    RectTransform& parent = Element("Parent");
    parent.transform()->SetLocalScale(glm::vec3(0.5f));
    parent.transform()->SetLocalEulerAngles({0, 0, 90});
    RectTransform& child = Element("Child", parent.transform());
    child.SetSizeDelta({100, 50});
    // For the bottom-left corner, (-50, -25) is halved to (-25, -12.5), turned to (12.5, -25) and
    // added to the parent's place at (540, 960), which gives (552.5, 935).
    const auto corners = child.GetWorldCorners();
    // Bottom-left, top-left, top-right, bottom-right of the child, halved and turned a quarter anticlockwise.
    const glm::vec2 expected[4] = {{552.5f, 935.0f}, {540.0f - 12.5f, 935.0f}, {527.5f, 985.0f}, {552.5f, 985.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[static_cast<size_t>(i)].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[static_cast<size_t>(i)].y, expected[i].y, 1e-3f) << i;
    }
}

TEST_F(RectTest, TheScalerFollowsTheScreenAgainstItsReference)
{
    auto* scaler = canvas->gameObject()->AddComponent<platform::ui::CanvasScaler>();
    scaler->SetUiScaleMode(platform::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    struct Case {
        int w, h;
        float match, factor;
    };
    // A match of 0 takes the width's ratio, 1440 / 1080 = 1.3333, and 1 takes the height's, 2048 /
    // 1920 = 1.0667. On the reference size both ratios are 1, so the blend is 1 as well.
    for (const Case c : {Case{1440, 2560, 0.0f, 1.3333f}, Case{1536, 2048, 1.0f, 1.0667f}, Case{1080, 1920, 0.5f, 1.0f}}) {
        Screen::SetResolution(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        // No frame is stepped after the setters, so the factor has to be up to date as soon as it
        // is read.
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.w << "x" << c.h;
        const Rect screen = RectTransform::Of(*canvas->gameObject()).WorldBounds();
        EXPECT_NEAR(screen.width, static_cast<float>(c.w), 0.01f) << "a root canvas covers the screen";
        EXPECT_NEAR(screen.height, static_cast<float>(c.h), 0.01f);
    }
    scaler->SetUiScaleMode(platform::ui::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

// Canvases whose scalers differ, laid out in one pass and again after one's settings change, each
// take their own scaler's factor to the bit.
TEST_F(RectTest, EachCanvasTakesItsOwnScalersFactor)
{
    using Mode = platform::ui::CanvasScaler::ScaleMode;
    auto* first = canvas->gameObject()->AddComponent<platform::ui::CanvasScaler>();
    first->SetUiScaleMode(Mode::ScaleWithScreenSize);
    first->SetReferenceResolution({1080, 1920});
    auto* other = uitest::MakeCanvas("Other");
    auto* second = other->gameObject()->AddComponent<platform::ui::CanvasScaler>();
    second->SetUiScaleMode(Mode::ScaleWithScreenSize);
    second->SetReferenceResolution({750, 1334});
    second->SetMatchWidthOrHeight(1.0f);
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The changes build on each other, so their order matters: the fourth puts the second scaler
    // in constant mode, which is why the fifth one's factor of 3 takes effect.
    const Case cases[] = {
        {"the screen", [] { Screen::SetResolution(1440, 2560); }},
        {"one's reference", [&] { first->SetReferenceResolution({750, 1334}); }},
        {"one's match, now both alike", [&] { first->SetMatchWidthOrHeight(1.0f); }},
        {"one's mode", [&] { second->SetUiScaleMode(Mode::ConstantPixelSize); }},
        {"one's constant", [&] { second->SetScaleFactor(3.0f); }},
        {"the screen again", [] { Screen::SetResolution(1536, 2048); }},
    };
    for (const Case& c : cases) {
        c.apply();
        Frame();
        const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        EXPECT_EQ(canvas->scaleFactor(), first->FactorFor(screen)) << c.change;
        EXPECT_EQ(other->scaleFactor(), second->FactorFor(screen)) << c.change;
    }
    // The last change of screen size leaves the constant factor alone.
    EXPECT_EQ(other->scaleFactor(), 3.0f);
}

TEST_F(RectTest, ADirectMoveOfTheTransformIsFoldedIntoTheAnchoredPosition)
{
    Screen::SetResolution(2160, 3840);
    auto* scaler = canvas->gameObject()->AddComponent<platform::ui::CanvasScaler>();
    scaler->SetUiScaleMode(platform::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    RectTransform& r = Element("Knob");
    r.SetAnchoredPosition({10, 20});
    Frame();
    const glm::vec3 world = r.transform()->position();
    r.transform()->SetPosition(world + glm::vec3(100, -40, 0));
    // The canvas is scaled 2160 / 1080 = 2, so a move of (100, -40) pixels is (50, -20) in canvas
    // units, and (10, 20) becomes (60, 0).
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(60, 0)) << "screen pixels over a canvas scaled 2";
    Frame();
    EXPECT_NEAR(r.transform()->position().x, world.x + 100, 1e-3f) << "the next pass keeps the move";
    r.transform()->SetLocalScale(glm::vec3(3.0f));
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(60, 0)) << "scale stays the transform's";

    // A move while the canvas waits for its pass is neither undone by that pass nor lost.
    RectTransform& holder = Element("Holder");
    RectTransform& inner = Element("Inner", holder.transform());
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({0, 0});
    Frame();
    // The resize leaves a layout pass pending, and the move comes before it. The holder's
    // bottom-left is now at (-150, -150) from its centre, so a local position of (-100, -100) is
    // (50, 50) from the anchor. Measured against the old 100 x 100 it would be (-50, -50).
    holder.SetSizeDelta({300, 300});
    inner.transform()->SetLocalPosition({-100, -100, 0});
    EXPECT_EQ(inner.transform()->localPosition(), glm::vec3(-100, -100, 0));
    EXPECT_EQ(inner.anchoredPosition(), glm::vec2(50, 50)) << "from the bottom-left anchor of the new 300 x 300";
    Frame();
    EXPECT_EQ(inner.transform()->localPosition(), glm::vec3(-100, -100, 0));
}

} // namespace
