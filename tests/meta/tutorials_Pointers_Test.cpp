/*
 * Checks where and when the tutorial pointers appear, on screen and in the world. Each fixture
 * builds an application, a pointer with an animator and the service that drives it; the tests call
 * the service, step the application by small fixed times and read back the IsVisible parameter,
 * the position and whether the object is active. Time moves only through those steps, so the
 * delays are tested by counting frames: at 0.01 s each, 100 frames make one second.
 */
#include "meta/tutorials/pointers/PointerServices.h"
#include "meta/tutorials/pointers/ScreenPointer.h"
#include "meta/tutorials/pointers/WorldPointer.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using meta::tutorials::ScreenPointer;
using meta::tutorials::WorldPointer;
using platform::engine::GameObject;
using platform::ui::RectTransform;

// Adds an animator with one state and the IsVisible parameter. There are no transitions, so the
// tests judge visibility by the parameter and not by the state.
platform::engine::Animator* VisibleAnimator(GameObject& object)
{
    auto controller = std::make_shared<platform::engine::AnimatorController>();
    controller->SetDefaultState(controller->AddState("Hidden", 0.3f));
    controller->AddParameter("IsVisible", platform::engine::AnimatorParameterType::Bool);
    auto* animator = object.AddComponent<platform::engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// A 1000 × 2000 overlay canvas at scale 1 with the arrow (120 × 120) under it.
struct ScreenFixture {
    // Declared first so that it exists before the objects are created and is destroyed last, after
    // the service that holds the pointer.
    platform::engine::Application app;
    GameObject* canvas = nullptr;
    ScreenPointer* pointer = nullptr;
    platform::engine::Animator* arrow = nullptr;
    std::unique_ptr<meta::tutorials::ScreenPointerService> service;

    ScreenFixture()
    {
        platform::engine::Screen::SetResolution(1000, 2000, false);
        canvas = GameObject::Create("Canvas");
        RectTransform::Of(*canvas);
        canvas->AddComponent<platform::ui::Canvas>();
        auto* pointerObject = GameObject::Create("ScreenPointer", canvas->transform());
        // With no size of its own the pointer object is a single point, and only the arrow under
        // it has an extent.
        RectTransform::Of(*pointerObject).SetSizeDelta({0.0f, 0.0f});
        pointer = pointerObject->AddComponent<ScreenPointer>();
        auto* arrowObject = GameObject::Create("Arrow", pointerObject->transform());
        RectTransform::Of(*arrowObject).SetSizeDelta({120.0f, 120.0f});
        arrow = VisibleAnimator(*arrowObject);
        // The pointer needs both the arrow's animator and its rectangle; they are set before the
        // service is created and the first frame runs.
        pointer->_pointer = arrow;
        pointer->_iconRect = &RectTransform::Of(*arrowObject);
        service = std::make_unique<meta::tutorials::ScreenPointerService>(pointer);
        app.Step(0.01f);
    }
    // An element whose centre sits at `centre` of the canvas (0,0 at its middle).
    GameObject* Element(const std::string& name, glm::vec2 centre, glm::vec2 pivot = {0.5f, 0.5f})
    {
        auto* object = GameObject::Create(name, canvas->transform());
        auto& rect = RectTransform::Of(*object);
        rect.SetSizeDelta({100.0f, 40.0f});
        rect.SetPivot(pivot);
        // The anchored position places the pivot, not the centre, so the distance between them is
        // taken off. For centre (200, 300) and pivot (0, 0) that gives (200 - 50, 300 - 20) =
        // (150, 280).
        rect.SetAnchoredPosition(centre - (glm::vec2(0.5f) - pivot) * glm::vec2(100.0f, 40.0f));
        return object;
    }
    // Elements are laid out by a frame, as they are in play before anyone points at them.
    std::vector<GameObject*> Elements(const std::vector<std::pair<std::string, glm::vec2>>& list)
    {
        std::vector<GameObject*> out;
        for (const auto& [name, centre] : list) out.push_back(Element(name, centre));
        // A step of zero seconds runs the layout without moving any delay forward.
        app.Step(0.0f);
        return out;
    }
    // Reads the pointer object, which carries the position; the turn is read from the arrow below
    // it.
    glm::vec2 Placed() const { return RectTransform::Of(*pointer->gameObject()).anchoredPosition(); }
    float Rotation() const { return arrow->transform()->localEulerAngles().z; }
    void Frames(int n, float dt = 0.01f)
    {
        for (int i = 0; i < n; ++i) app.Step(dt);
    }
};

// The arrow is moved 60 units on each axis from the element's centre towards the middle of the
// canvas, half of its 120 size, and turned to match the quadrant. For (-200, 300) this gives
// (-140, 240) and -45 degrees. A coordinate of exactly 0 counts as left or lower, so (0, 0) goes
// to (60, 60).
TEST(TutorialScreenPointer, TheQuadrantDecidesTheArrowsOffsetAndTurn)
{
    struct Case {
        const char* name;
        glm::vec2 centre;
        glm::vec2 pivot;
        glm::vec2 placed;
        float rotation;
    };
    const std::vector<Case> cases = {
        {"lower left", {-200.0f, -300.0f}, {0.5f, 0.5f}, {-140.0f, -240.0f}, 45.0f},
        {"upper left", {-200.0f, 300.0f}, {0.5f, 0.5f}, {-140.0f, 240.0f}, -45.0f},
        {"lower right", {200.0f, -300.0f}, {0.5f, 0.5f}, {140.0f, -240.0f}, 135.0f},
        {"upper right", {200.0f, 300.0f}, {0.5f, 0.5f}, {140.0f, 240.0f}, -135.0f},
        {"the exact centre counts as lower left", {0.0f, 0.0f}, {0.5f, 0.5f}, {60.0f, 60.0f}, 45.0f},
        {"a corner pivot is corrected to the centre", {200.0f, 300.0f}, {0.0f, 0.0f}, {140.0f, 240.0f}, -135.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFixture f;
        GameObject* element = f.Element("Target", c.centre, c.pivot);
        // Element alone doesn't run a frame, so the layout has to happen here before the pointer
        // asks where the element is.
        f.app.Step(0.0f);
        f.service->ShowScreenPointer(*element, {0.0f, 0.0f});
        EXPECT_TRUE(f.pointer->gameObject()->activeSelf());
        EXPECT_TRUE(f.arrow->GetBool("IsVisible"));
        EXPECT_NEAR(f.Placed().x, c.placed.x, 0.01f);
        EXPECT_NEAR(f.Placed().y, c.placed.y, 0.01f);
        // Brings both angles into 0 to 360 before comparing, since the same turn may be read back
        // as -45 or 315: -45 + 720 = 675, which leaves 315.
        auto turn = [](float degrees) { return std::fmod(degrees + 720.0f, 360.0f); };
        EXPECT_NEAR(turn(f.Rotation()), turn(c.rotation), 0.01f);
        std::vector<std::string> tags;
        f.pointer->AppendDumpTags(tags);
        EXPECT_EQ(tags, std::vector<std::string>{"pointer(on Target)"});
    }
}

// A show while the arrow is already visible first hides it, and the new target takes effect only
// after the delay.
TEST(TutorialScreenPointer, ASecondShowHidesWaitsHalfASecondAndShowsAtTheNewPlace)
{
    ScreenFixture f;
    auto elements = f.Elements({{"First", {-200.0f, -300.0f}}, {"Second", {200.0f, 300.0f}}});
    f.service->ShowScreenPointer(*elements[0], {0.0f, 0.0f});
    f.service->ShowScreenPointer(*elements[1], {10.0f, 0.0f});
    EXPECT_FALSE(f.arrow->GetBool("IsVisible"));
    // 48 frames are 0.48 s and four more make 0.52 s. The checks stay a little off 0.5 s on both
    // sides, so rounding in the summed steps can't decide the result.
    f.Frames(48);
    EXPECT_FALSE(f.arrow->GetBool("IsVisible")) << "still within the half second";
    f.Frames(4);
    EXPECT_TRUE(f.arrow->GetBool("IsVisible"));
    // The caller's offset is added after the quadrant shift: 200 - 60 + 10 = 150.
    EXPECT_NEAR(f.Placed().x, 150.0f, 0.01f);
    EXPECT_NEAR(f.Placed().y, 240.0f, 0.01f);
}

// A hide is only noted during the call and carried out by the next update, which lets a later show
// in the same frame cancel it.
TEST(TutorialScreenPointer, AHideTakesEffectOnTheNextUpdateAndAShowInTheSameFrameWins)
{
    ScreenFixture f;
    auto elements =
        f.Elements({{"First", {-200.0f, -300.0f}}, {"Second", {200.0f, 300.0f}}, {"Third", {-200.0f, 300.0f}}});
    f.service->ShowScreenPointer(*elements[0], {0.0f, 0.0f});
    f.service->HideScreenPointer();
    EXPECT_TRUE(f.arrow->GetBool("IsVisible")) << "not during the call";
    f.Frames(1);
    EXPECT_FALSE(f.arrow->GetBool("IsVisible"));
    // On screen the object is switched off in the same update that clears IsVisible, unlike the
    // world pointer, which stays active for another second.
    EXPECT_FALSE(f.pointer->gameObject()->activeSelf());

    // Hide then show before any update: the show replays at the new place and nothing puts it away.
    f.service->ShowScreenPointer(*elements[1], {0.0f, 0.0f});
    f.service->HideScreenPointer();
    f.service->ShowScreenPointer(*elements[2], {0.0f, 0.0f});
    // 0.6 s is longer than the half-second delay, so the replayed show has happened and a leftover
    // hide would have shown itself.
    f.Frames(60);
    EXPECT_TRUE(f.pointer->gameObject()->activeSelf());
    EXPECT_TRUE(f.arrow->GetBool("IsVisible"));
    EXPECT_NEAR(f.Placed().x, -140.0f, 0.01f);
    EXPECT_NEAR(f.Placed().y, 240.0f, 0.01f);
}

struct WorldFixture {
    platform::engine::Application app;
    WorldPointer* pointer = nullptr;
    platform::engine::Animator* animator = nullptr;
    std::unique_ptr<meta::tutorials::WorldPointerService> service;
    // The animator goes on the object before the WorldPointer component. Unlike the screen
    // pointer, this one isn't assigned an animator by the fixture.
    WorldFixture()
    {
        auto* object = GameObject::Create("WorldPointer");
        animator = VisibleAnimator(*object);
        pointer = object->AddComponent<WorldPointer>();
        service = std::make_unique<meta::tutorials::WorldPointerService>(pointer);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) app.Step(0.01f);
    }
};

TEST(TutorialWorldPointer, ShowAndHideReportAfterOneSecond)
{
    WorldFixture f;
    // The pointer is inactive from the start, before any frame has run.
    EXPECT_FALSE(f.pointer->gameObject()->activeSelf());
    int shown = 0;
    f.service->ShowWorldPointer({1.0f, 2.0f, 3.0f}, [&] { ++shown; });
    f.Frames(1);
    EXPECT_TRUE(f.animator->GetBool("IsVisible"));
    EXPECT_EQ(f.pointer->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // With the frame above this makes 99 frames, or 0.99 s; three more pass the full second, and
    // the callback must have run exactly once.
    f.Frames(98);
    EXPECT_EQ(shown, 0) << "at 0.99 s";
    f.Frames(3);
    EXPECT_EQ(shown, 1);

    int hidden = 0;
    f.service->HideWorldPointer([&] { ++hidden; });
    f.Frames(99);
    EXPECT_EQ(hidden, 0);
    // The object stays active until the hide has finished, and is then switched off by the time
    // the callback has been counted.
    EXPECT_TRUE(f.pointer->gameObject()->activeSelf());
    f.Frames(3);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(f.pointer->gameObject()->activeSelf());
}

// A show must cancel a pending hide; if it didn't, the hide would switch the object off one second
// later.
TEST(TutorialWorldPointer, AShowRightAfterAHideStaysShown)
{
    WorldFixture f;
    f.service->ShowWorldPointer({0.0f, 0.0f, 0.0f});
    f.Frames(110);
    f.service->HideWorldPointer();
    f.service->ShowWorldPointer({5.0f, 0.0f, 0.0f});
    // 1.5 s runs past the moment when the cancelled hide would have ended.
    f.Frames(150);
    EXPECT_TRUE(f.pointer->gameObject()->activeSelf());
    EXPECT_TRUE(f.animator->GetBool("IsVisible"));
    EXPECT_EQ(f.pointer->transform()->position(), glm::vec3(5.0f, 0.0f, 0.0f));
}

} // namespace
