/*
 * Checks timed visual effects and scroll helpers by letting a stepped clock run and reading
 * positions, alpha values and texture rectangles at chosen moments. The effect tests wire a
 * component to small boxes, start it with Play, Tick or Initialize, and compare what it has
 * written to its images. Expected values follow from the layout and the elapsed time, so a changed
 * duration or box size means new numbers in the checks. The scroll tests share a list builder with
 * entries of fixed height, which lets a scroll position be worked out from an entry's index.
 */
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/framework_Pointer_Support.h"
#include "ui/framework/BackgroundParallax.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/framework/BarParticleUIEffect.h"
#include "ui/framework/StarsParticleUIEffect.h"
#include "ui/framework/UIExtensions.h"

#include <string>
#include <vector>

namespace {

using platform::ui::RectTransform;

class EffectTest : public frameworktest::PointerFixture {
protected:
    // Steps of 0.01 s, so a run of one second passes through about a hundred positions.
    void Wait(float seconds) { app->RunFor(seconds, 0.01f); }
};

TEST_F(EffectTest, TheGlintPausesRunsAndStartsOverForAsLongAsItPlays)
{
    auto* bar = Box("Bar", {0, 0}, {600, 60}, nullptr, false);
    auto* effect = bar->AddComponent<ui::BarParticleUIEffect>();
    // The start and end points are tiny boxes 600 px apart. The effect reads their transforms, so
    // the glint has to travel from -300 to 300.
    auto* start = Box("Start", {-300, 0}, {1, 1}, bar->transform(), false);
    auto* end = Box("End", {300, 0}, {1, 1}, bar->transform(), false);
    auto* glint = Box("Glint", {0, 0}, {40, 40}, bar->transform())->GetComponent<platform::ui::Image>();
    effect->_uiParticle = glint;
    effect->_startPosition = start->transform();
    effect->_targetPosition = end->transform();
    effect->_duration = 1.0f;
    // Reads the position anew at each call, so the checks below see the glint where it stands at
    // that moment.
    auto x = [&] { return glint->transform()->localPosition().x; };
    Frames(1);  // the points stand where their rects put them

    effect->Play();
    EXPECT_EQ(x(), -300.0f);
    EXPECT_EQ(glint->color.a, 0.0f);
    // With a run of 1 s, one cycle of pause and run takes 2.5 s. 1.4 s is therefore just before
    // the glint starts to move.
    Wait(1.4f);
    EXPECT_EQ(x(), -300.0f) << "still pausing";
    // 2.45 s into the cycle the run is 95 percent done: -300 + 600 × 0.95 = 270 px, with an alpha
    // of about 0.95.
    Wait(1.05f);
    EXPECT_GT(x(), 200.0f) << "nearly at the target";
    EXPECT_GT(glint->color.a, 0.9f);
    Wait(0.1f);
    EXPECT_EQ(x(), -300.0f) << "the next run starts over";
    EXPECT_EQ(glint->color.a, 0.0f);
    // Another full cycle passes, which shows that the loop does not end after its second run.
    Wait(2.5f);
    EXPECT_TRUE(effect->Loop().IsActive()) << "endless";

    // Playing again restarts from the start point after the pause.
    Wait(0.9f);
    // The clock stands 0.95 s into the third cycle here. If the old loop went on, 1.4 s later the
    // glint would be 85 percent through its run, at about 210 px. Finding it at -300 shows that
    // the pause began anew.
    effect->Play();
    EXPECT_EQ(x(), -300.0f);
    Wait(1.4f);
    EXPECT_EQ(x(), -300.0f);

    effect->Stop();
    EXPECT_FALSE(effect->Loop().IsActive());
}

// Halfway through a run the glint stands where its curves put it: the straight default at the middle of
// the bar, half faded in; a curve that starts slowly a quarter of the way.
TEST_F(EffectTest, TheGlintFollowsItsCurvesThroughARun)
{
    using platform::tween::AnimationCurve;
    // x and alpha are the values expected halfway through a run for the given curve.
    struct Case {
        const char* name;
        AnimationCurve curve;
        float x;
        float alpha;
    };
    // The second curve rises from 0 to 1 with the end slopes 0 and 2, which gives the square of
    // the time. At half time it yields 0.25, so x is -300 + 600 × 0.25 = -150.
    const Case cases[] = {
        {"straight", AnimationCurve::Linear01(), 0.0f, 0.5f},
        {"slow start", AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}}), -150.0f, 0.25f},
    };
    for (const Case& c : cases) {
        auto* bar = Box(std::string("Bar_") + c.name, {0, 0}, {600, 60}, nullptr, false);
        auto* effect = bar->AddComponent<ui::BarParticleUIEffect>();
        auto* start = Box("Start", {-300, 0}, {1, 1}, bar->transform(), false);
        auto* end = Box("End", {300, 0}, {1, 1}, bar->transform(), false);
        auto* glint = Box("Glint", {0, 0}, {40, 40}, bar->transform())->GetComponent<platform::ui::Image>();
        effect->_uiParticle = glint;
        effect->_startPosition = start->transform();
        effect->_targetPosition = end->transform();
        // The same curve drives movement and fading, so one fraction accounts for both the
        // position and the alpha.
        effect->_moveCurve = c.curve;
        effect->_fadeCurve = c.curve;
        Frames(1);
        effect->Play();
        // The duration is left at its default of one second, so half a second after the pause is
        // the middle of the run. At that point both curves move the glint by about 6 px a frame,
        // which the 10 px tolerance covers.
        Wait(ui::BarParticleUIEffect::kPauseSeconds + 0.5f);
        // One frame of the run either way.
        EXPECT_NEAR(glint->transform()->localPosition().x, c.x, 10.0f) << c.name;
        EXPECT_NEAR(glint->color.a, c.alpha, 0.02f) << c.name;
        // At 95 percent of the run the straight curve gives 270 px and the slow one about 241 px,
        // so both pass the 200 px mark.
        Wait(0.45f);
        EXPECT_GT(glint->transform()->localPosition().x, 200.0f) << c.name << ": nearly at the target";
        // Stopping in mid-run jumps to the end of the run: the glint sits on the target point,
        // fully visible.
        effect->Stop();
        Frames(1); // the layout places the rect
        EXPECT_EQ(glint->transform()->localPosition().x, 300.0f) << c.name << ": the run completed";
        EXPECT_EQ(glint->color.a, 1.0f) << c.name;
    }
}

TEST_F(EffectTest, StarsAppearInsideTheAreaAndABusyFieldAddsNone)
{
    // The effect draws on the shared random generator. A fixed seed makes the star positions and
    // the timing the same on each run.
    platform::engine::Random::Shared().Seed(11);
    auto* area = Box("Stars", {0, 0}, {400, 200}, nullptr, false);
    auto* effect = area->AddComponent<ui::StarsParticleUIEffect>();
    std::vector<platform::ui::Image*> stars;
    for (int i = 0; i < 2; ++i) {
        auto* star = Box("Star" + std::to_string(i), {0, 0}, {20, 20}, area->transform());
        // The stars begin inactive, so the effect has to find its children whether they are active
        // or not.
        star->SetActive(false);
        stars.push_back(star->GetComponent<platform::ui::Image>());
    }
    effect->Play();
    ASSERT_EQ(effect->Stars().size(), 2u) << "inactive ones included";
    for (int frame = 0; frame < 40; ++frame) {
        Wait(0.01f);
        // Waiting moves the animations on, while new stars are started by this call. Both have to
        // happen in each round for the field to fill.
        effect->Tick(0.01f);
        for (auto* star : stars) {
            // A star that has not been used yet has no position from the effect, so it is left out
            // of the bounds check.
            if (!star->gameObject()->activeSelf()) continue;
            const glm::vec3 p = star->transform()->localPosition();
            // The area is 400 × 200 px around its centre, so a star may lie up to 200 px to either
            // side and 100 px up or down.
            EXPECT_LE(std::abs(p.x), 200.0f);
            EXPECT_LE(std::abs(p.y), 100.0f);
        }
    }
    EXPECT_TRUE(ui::StarsParticleUIEffect::IsBusy(*stars[0]));
    EXPECT_TRUE(ui::StarsParticleUIEffect::IsBusy(*stars[1]));
    // Both busy: ticks add nothing and the timer stands, so the first star freed is used at once.
    Wait(0.2f);
    effect->Tick(0.01f);
    // This takes the first star past the end of its animation. It stays free until the next Tick,
    // which must pick it at once.
    Wait(0.2f);
    EXPECT_FALSE(ui::StarsParticleUIEffect::IsBusy(*stars[0]));
    effect->Tick(0.01f);
    EXPECT_TRUE(ui::StarsParticleUIEffect::IsBusy(*stars[0]));

    // The first star has only just started again. Stopping must finish its animation, which leaves
    // it free and at full alpha, not half faded.
    effect->Stop();
    EXPECT_FALSE(ui::StarsParticleUIEffect::IsBusy(*stars[0]));
    EXPECT_FLOAT_EQ(stars[0]->color.a, 1.0f) << "completed";
}

TEST_F(EffectTest, TheParallaxWrapsItsOffsetsAndFitsItsTilingToTheMatchedAxis)
{
    auto* object = Box("Parallax", {0, 0}, {1080, 1920});
    auto* image = object->AddComponent<platform::ui::RawImage>();
    auto* parallax = object->AddComponent<ui::BackgroundParallax>();
    parallax->_image = image;
    // The first two numbers are the texture offset, the last two the tiling. After one second x is
    // 0.95 + 0.1 = 1.05 and wraps to 0.05, and y is 0.5 - 0.6 = -0.1 and wraps to 0.9.
    image->uvRect = {0.95f, 0.5f, 1.0f, 1.0f};
    parallax->_offsetSpeed = {0.1f, -0.6f};
    parallax->Tick(1.0f);
    EXPECT_NEAR(image->uvRect.x, 0.05f, 1e-5f);
    EXPECT_NEAR(image->uvRect.y, 0.9f, 1e-5f);

    struct Case {
        float match;
        bool blockX, blockY;
        glm::vec2 tiling;
    };
    // A 1440 × 2560 screen against a 1080 × 1920 base and a 2 × 3 tile: w = h = 4/3; then 1080 × 2340.
    platform::engine::Screen::SetResolution(1080, 2340);
    // The screen is 2340 / 1920 = 1.21875 times as tall as the base resolution, while the width is
    // the same.
    const float tall = 2340.0f / 1920.0f;
    // Matching the width keeps the x tiling at 2 and stretches y to 3 × 1.21875, about 3.66.
    // Matching the height keeps y at 3 and shrinks x to 2 / 1.21875, about 1.64. A blocked axis
    // keeps the tiling its image already had.
    for (const Case& c : {Case{0, false, false, {2.0f, tall * 3.0f}}, Case{1, false, false, {2.0f / tall, 3.0f}},
                          Case{0, false, true, {2.0f, 9.0f}}, Case{1, true, false, {7.0f, 3.0f}}}) {
        auto* scaler = Box("Scaler", {0, 0}, {10, 10}, nullptr, false)->AddComponent<platform::ui::CanvasScaler>();
        scaler->SetMatchWidthOrHeight(c.match);
        auto* p = Box("Tiled", {0, 0}, {10, 10}, nullptr, false)->AddComponent<ui::BackgroundParallax>();
        auto* raw = p->gameObject()->AddComponent<platform::ui::RawImage>();
        // 7 and 9 differ from the computed tilings, so an axis that was left alone can be told
        // from one that was set.
        raw->uvRect = {0, 0, 7, 9};
        auto* group = p->gameObject()->AddComponent<platform::ui::CanvasGroup>();
        p->_image = raw;
        p->_canvasGroup = group;
        p->_canvasScaler = scaler;
        p->_baseTile = {2, 3};
        p->_baseResolution = {1080, 1920};
        p->_blockX = c.blockX;
        p->_blockY = c.blockY;
        p->Initialize();
        EXPECT_NEAR(raw->uvRect.z, c.tiling.x, 1e-4f) << c.match << c.blockX << c.blockY;
        EXPECT_NEAR(raw->uvRect.w, c.tiling.y, 1e-4f) << c.match << c.blockX << c.blockY;
        EXPECT_EQ(group->alpha, 0.0f);
    }
    // The resolution is global and would carry over into later tests.
    platform::engine::Screen::SetResolution(1080, 1920);

    auto* group = object->AddComponent<platform::ui::CanvasGroup>();
    parallax->_canvasGroup = group;
    // The argument picks the fade time: 0.5 s for false and 0.2 s for true. The wait of 0.6 s
    // outlasts both.
    EXPECT_FLOAT_EQ(parallax->ShowParallax(false).Duration(), 0.5f);
    EXPECT_FLOAT_EQ(parallax->ShowParallax(true).Duration(), 0.2f);
    Wait(0.6f);
    EXPECT_EQ(group->alpha, 1.0f);
    // With no canvas group there is nothing to fade, and the call hands back an invalid tween
    // instead of failing.
    parallax->_canvasGroup = {};
    EXPECT_FALSE(parallax->HideParallax().Valid());
}

// A 1000 px view over a list of `count` entries of 100 px, the first at the top.
class ScrollUtilTest : public frameworktest::PointerFixture {
protected:
    // Builds the view and its entries and fills the two fields below. A test calls it once, before
    // it uses scroll or entries.
    void List(int count)
    {
        auto* view = Box("View", {0, 0}, {600, 1000});
        scroll = view->AddComponent<platform::ui::ScrollRect>();
        scroll->horizontal = false;
        auto* content = Box("Content", {0, 0}, {0, 100.0f * static_cast<float>(count)}, view->transform(), false);
        auto& rect = RectTransform::Of(*content);
        // Content and entries are anchored to the top edge and stretched sideways, so a width of 0
        // means the full width of the parent and positions count down from the top.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, 0});
        scroll->content = &rect;
        entries.clear();
        for (int i = 0; i < count; ++i) {
            auto* entry = Box("Entry" + std::to_string(i), {0, 0}, {0, 100}, content->transform(), false);
            auto& r = RectTransform::Of(*entry);
            r.SetAnchorMin({0, 1});
            r.SetAnchorMax({1, 1});
            r.SetPivot({0.5f, 1});
            // Entry i covers the stretch from 100 × i to 100 × i + 100 px below the top of the
            // list.
            r.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            entries.push_back(&r);
        }
    }
    platform::ui::ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> entries;
};

TEST_F(ScrollUtilTest, ScrollingToAnEntryCentresItOrClampsAndAShortListStays)
{
    List(30);  // 3000 px: 2000 px of scroll
    scroll->SetVerticalNormalizedPosition(0.5f);
    // At 0.5 the view shows 1000..2000 px from the top: entries 10..19, the middle at 1500 px.
    EXPECT_NEAR(ui::UIExtensions::NormalizeScrollDistance(*scroll, 1, 500.0f), 0.25f, 1e-5f);
    // Entry 15 reaches from 1500 to 1600 px, so its middle is at 1550 px. The missing 50 px are 50
    // / 2000 = 0.025 of the scroll range, and the position falls because 0 is the bottom.
    ui::UIExtensions::ScrollToCenter(*scroll, *entries[15]);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.475f, 1e-4f) << "entry 15 sits 50 px below the middle";
    const float before = scroll->verticalNormalizedPosition();
    ui::UIExtensions::ScrollToCenter(*scroll, *entries[15]);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), before, 1e-4f) << "already in the middle";
    // Centring entry 29, whose middle is at 2950 px, would show space beyond the end of the list.
    // Entry 0 has the same problem at the top.
    ui::UIExtensions::ScrollToCenter(*scroll, *entries[29]);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "the last entry clamps at the bottom";
    ui::UIExtensions::ScrollToCenter(*scroll, *entries[0]);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // A null transform gives an empty box at the origin, so the caller need not check for it
    // first.
    const ui::UIExtensions::Box none = ui::UIExtensions::TransformBoundsTo(nullptr, *scroll->transform());
    EXPECT_EQ(none.center, glm::vec3(0.0f));
    EXPECT_EQ(none.size, glm::vec3(0.0f));
}

TEST_F(ScrollUtilTest, AListShorterThanItsViewHasNothingToScroll)
{
    // 500 px of entries in a view of 1000 px leave no range to divide by. The helper must answer 0
    // for any distance here.
    List(5);
    EXPECT_EQ(ui::UIExtensions::NormalizeScrollDistance(*scroll, 1, 300.0f), 0.0f);
    const float before = scroll->verticalNormalizedPosition();
    ui::UIExtensions::ScrollToCenter(*scroll, *entries[4]);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), before);
    // Compares the content itself as well, since a shift of the rectangle need not show in the
    // normalised position.
    EXPECT_EQ(RectTransform::Of(*scroll->content.get()->gameObject()).anchoredPosition(), glm::vec2(0.0f));
}

} // namespace
