// The new district's overlay and the disaster overlay on a small interface made in code: the overlay's
// own show and hide timeline, what it tells the cinematic and the camera, and the disaster overlay's
// one-shot hide callback.

#include "game/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/ICameraService.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A camera service whose functions do nothing except Unlock, which counts its calls. A test can so
// tell whether the overlay released the camera, when it did and how many times.
struct Camera final : scene::ICameraService {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void FocusOnPoint(const glm::vec3&) override {}
    void RefreshLimits(int) override {}
    void Unlock() override { ++unlocks; }
    int unlocks = 0;
};

// A bar glint that counts its starts and completed stops.
class CountingParticle : public ui::BarParticleUIEffect {
public:
    // Counts first, then runs the real effect, so the glint still moves and its position can be
    // sampled along the way.
    void Play() override
    {
        ++plays;
        BarParticleUIEffect::Play();
    }
    // Forwards like Play, so the loop the hide test looks at afterwards is the real effect's own.
    void Stop() override
    {
        ++stops;
        BarParticleUIEffect::Stop();
    }
    int plays = 0;
    int stops = 0;
};

// Holds one overlay with its recording flow and counting camera. SetUp builds the plain layout; a
// test then drives the controller, moves time on with Until and reads positions, active flags and
// counters.
class DistrictOverlay : public frameworktest::FrameworkFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Build(false);
    }
    // The overlay and its parts, with a glint on each title line; with `rects` every part and glint is
    // laid out from a rect, as in the game's scene (the glints anchored on their lines' left ends).
    void Build(bool rects)
    {
        // Replaces the interface of an earlier Build. The raw pointers in particles and overlay
        // belong to that earlier one, so both are renewed here; the recording flow and the camera
        // are kept, with whatever they have counted.
        face = std::make_unique<gameuitest::MiniInterface>();
        particles.clear();
        overlay = face->Menu<ui::DistrictCinematicMenu>("DistrictCinematicMenu");
        // Rects at the middle of their parents' put the pivot at the anchored position.
        auto lay = [rects](platform::engine::Transform* t, glm::vec3 place, glm::vec2 size, glm::vec2 anchor) {
            // Both layouts get this local position. With rects the anchored position set below
            // decides the final place, and the two must agree for the course comparison to hold.
            t->SetLocalPosition(place);
            if (!rects) return;
            auto& rect = platform::ui::RectTransform::Of(*t->gameObject());
            rect.SetAnchorMin(anchor);
            rect.SetAnchorMax(anchor);
            rect.SetSizeDelta(size);
            rect.SetAnchoredPosition(anchor == glm::vec2(0.5f) ? glm::vec2(place) : glm::vec2(0.0f));
        };
        auto part = [&](const char* name, platform::engine::Transform* parent, glm::vec3 place,
                        glm::vec2 size = {200, 100}) {
            auto* group = Group(name, parent);
            lay(group->transform(), place, size, glm::vec2(0.5f));
            return group;
        };
        auto* root = overlay->transform();
        overlay->_background = part("Background", root, {});
        overlay->_content = part("Content", root, {}, {1080, 1920});
        auto* content = overlay->_content->transform();
        overlay->_topBackground = part("TopBackground", content, {0, 800, 0});
        overlay->_bottomBackground = part("BottomBackground", content, {0, -800, 0});
        overlay->_titleTab = part("TitleTab", content, {0, 420, 0}, {1000, 200});
        // The width of 900 belongs with the glints' ends at -450 and 450 below. Another width
        // would move the anchored ends and make the two layouts' courses differ.
        overlay->_titleTopLine = part("TitleTopLine", overlay->_titleTab->transform(), {0, 110, 0}, {900, 12});
        overlay->_titleBottomLine = part("TitleBottomLine", overlay->_titleTab->transform(), {0, -110, 0}, {900, 12});
        overlay->_shieldTab = part("ShieldTab", content, {});
        overlay->_rays = part("Rays", overlay->_shieldTab->transform(), {});
        overlay->_districtNameTab = part("DistrictNameTab", content, {0, -420, 0});
        overlay->_districtName = face->Label("DistrictName", overlay->_districtNameTab->transform());
        for (const char* line : {"TitleTopLine", "TitleBottomLine"}) {
            // Index 5 is the first letter after "Title": 'T' in TitleTopLine, 'B' in
            // TitleBottomLine.
            auto* holder = line[5] == 'T' ? overlay->_titleTopLine->transform() : overlay->_titleBottomLine->transform();
            auto* particle = Make<CountingParticle>(std::string(line) + "Particle", holder);
            auto* start = platform::engine::GameObject::Create("Start", holder)->transform();
            auto* target = platform::engine::GameObject::Create("Target", holder)->transform();
            auto* glint = Make<platform::ui::Image>("Glint", holder);
            lay(start, {-450, 0, 0}, {1, 1}, {0.0f, 0.5f});
            lay(target, {450, 0, 0}, {1, 1}, {1.0f, 0.5f});
            lay(glint->transform(), {-450, 0, 0}, {60, 30}, {0.0f, 0.5f});
            // Glint, start and target are children of the same line, so their local positions
            // share one space and move with the line as it flies in.
            particle->_uiParticle = glint;
            particle->_startPosition = start;
            particle->_targetPosition = target;
            // Filled in loop order, so particles[0] is the top line's glint and particles[1] the
            // bottom line's. The overlay holds the same objects, which is how the counters see its
            // calls.
            particles.push_back(particle);
            overlay->_particles.push_back(particle);
        }
        auto* systemObject = platform::engine::GameObject::Create("GameSystem");
        auto* system = systemObject->AddComponent<game::GameSystem>();
        system->SetEnabled(false); // only its machines are wanted here
        // The second flow is the recorder, so what the overlay tells the cinematic ends up in
        // cinematic.events.
        system->SetFlows(nullptr, &cinematic);
        overlay->_gameSystem = system;
        overlay->_cameraService = camera;
        // The controller gets the overlay last, when its parts, system and camera are in place.
        face->Control(face->system->districtCinematicMenuController, overlay);
    }
    void TearDown() override
    {
        face.reset();
        FrameworkFixture::TearDown();
    }
    // Steps whole frames up to `seconds` after the start of the run.
    void Until(float seconds)
    {
        // The half-frame margin stops the loop at the frame nearest the target despite rounding in
        // the sum: Until(0.75f) from zero takes 45 steps, as 44.5/60 is about 0.742 and 45.5/60
        // about 0.758. A target already passed takes no step.
        while (elapsed + kFrame * 0.5f < seconds) {
            app->Step(kFrame);
            elapsed += kFrame;
        }
    }
    float X(const platform::ui::CanvasGroup* group) const { return group->transform()->localPosition().x; }
    float Y(const platform::ui::CanvasGroup* group) const { return group->transform()->localPosition().y; }
    bool Active(const platform::ui::CanvasGroup* group) const { return group->gameObject()->activeSelf(); }

    std::unique_ptr<gameuitest::MiniInterface> face;
    ui::DistrictCinematicMenu* overlay = nullptr;
    std::vector<CountingParticle*> particles;
    gameuitest::RecordingFlow cinematic;
    std::shared_ptr<Camera> camera = std::make_shared<Camera>();
    // Until adds to this, a direct app->Step does not; a test sets it to zero to move the start of
    // its timeline.
    float elapsed = 0.0f;
};

TEST_F(DistrictOverlay, TheShowTimelineEndsWithFinishedAtTwoAndAHalfSeconds)
{
    auto& controller = *face->system->districtCinematicMenuController;
    controller.ShowMenu();
    app->Step(kFrame); // the stack's first step
    elapsed = 0.0f;
    EXPECT_EQ(particles[0]->plays, 1);
    EXPECT_EQ(particles[1]->plays, 1);
    EXPECT_FALSE(Active(overlay->_titleTopLine.get()));
    EXPECT_GT(X(overlay->_titleTab.get()), 1000.0f) << "the banner starts off to the right";

    // One sample of the timeline. The name tab counts as moved once it is below -1, on its way to
    // -420.
    struct Step {
        float at;
        bool linesActive;
        bool nameMoved;
    };
    // The samples bracket each change: the lines appear between 0.75 and 0.85 s, the name tab sets
    // off between 1.95 and 2.1 s. They must stay in rising order, since Until cannot go back.
    for (const Step step : {Step{0.75f, false, false}, Step{0.85f, true, false}, Step{1.95f, true, false},
                            Step{2.1f, true, true}}) {
        SCOPED_TRACE(step.at);
        Until(step.at);
        EXPECT_EQ(Active(overlay->_titleTopLine.get()), step.linesActive);
        EXPECT_EQ(Active(overlay->_titleBottomLine.get()), step.linesActive);
        EXPECT_EQ(Y(overlay->_districtNameTab.get()) < -1.0f, step.nameMoved) << Y(overlay->_districtNameTab.get());
    }
    Until(2.45f);
    EXPECT_TRUE(cinematic.events.empty()) << "not before the whole show has played";
    // The show's 2.5 s are 150 frames; one more leaves room for an end that falls on the boundary.
    // Comparing the whole list also rules out a second FINISHED.
    Until(2.5f + kFrame);
    EXPECT_EQ(cinematic.events, std::vector<std::string>{"FINISHED"});
    EXPECT_TRUE(controller.IsVisible());
    EXPECT_NEAR(X(overlay->_titleTab.get()), 0.0f, 0.01f);
    EXPECT_NEAR(Y(overlay->_districtNameTab.get()), -420.0f, 0.01f);
    EXPECT_EQ(camera->unlocks, 0);
}

TEST_F(DistrictOverlay, PartsLaidOutFromRectsFlyTheSameCourse)
{
    // Per frame of the show: the banner's x, its top line's x, the name tab's y and the top glint's x.
    const auto course = [this] {
        face->system->districtCinematicMenuController->ShowMenu();
        std::vector<glm::vec4> points;
        // At 60 frames a second, 150 frames cover the 2.5 s show.
        for (int frame = 0; frame < 150; ++frame) {
            app->Step(kFrame);
            points.emplace_back(X(overlay->_titleTab.get()), X(overlay->_titleTopLine.get()),
                                Y(overlay->_districtNameTab.get()),
                                particles[0]->_uiParticle->transform()->localPosition().x);
        }
        return points;
    };
    const std::vector<glm::vec4> plain = course();
    // The lambda reaches the overlay and the glints through this, so its second run reads the
    // rebuilt ones.
    Build(true);
    const std::vector<glm::vec4> laid = course();
    ASSERT_EQ(laid.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(laid[i][k], plain[i][k], 1e-3f);
    }
    // Two overlays that never moved would match as well; these end points prove that the show
    // really ran.
    EXPECT_GT(laid.front().x, 1000.0f) << "the banner starts off to the right";
    EXPECT_LT(laid.front().y, -1000.0f) << "and its lines off to the left";
    EXPECT_NEAR(laid.back().z, -420.0f, 0.5f) << "the name tab comes down to its place";
    EXPECT_GT(laid.back().w, 400.0f) << "the glint has run most of its line";
}

TEST_F(DistrictOverlay, TheHideUnlocksTheCameraAtItsEndAndCompletesTheGlints)
{
    auto& controller = *face->system->districtCinematicMenuController;
    controller.ShowMenu();
    // Longer than the show, so the hide starts from a finished overlay.
    Until(3.0f);
    ASSERT_TRUE(controller.IsVisible());
    controller.HideMenu();
    app->Step(kFrame);
    elapsed = 0.0f;
    EXPECT_TRUE(Active(overlay->_topBackground.get()));
    // The last look before the hide's end at 1.5 s: neither the unlock nor the glints' stops may
    // come early.
    Until(1.45f);
    EXPECT_EQ(camera->unlocks, 0);
    EXPECT_EQ(particles[0]->stops, 0);
    Until(1.5f + kFrame);
    EXPECT_EQ(camera->unlocks, 1);
    EXPECT_EQ(particles[0]->stops, 1);
    EXPECT_EQ(particles[1]->stops, 1);
    EXPECT_FALSE(particles[0]->Loop().IsActive());
    EXPECT_FALSE(controller.IsVisible());
    EXPECT_EQ(cinematic.events, std::vector<std::string>{"FINISHED"}) << "a hide tells the cinematic nothing";

    // A second cinematic plays from scratch and names the district set last.
    controller.ShowMenu();
    app->Step(kFrame);
    elapsed = 0.0f;
    // The hide began with this part active, so a show that did not reset the overlay would fail
    // here.
    EXPECT_FALSE(Active(overlay->_topBackground.get()));
    EXPECT_FLOAT_EQ(overlay->_content->transform()->localScale().x, 1.0f);
    Until(2.5f + kFrame);
    // The recorder is not cleared between the shows, hence one entry for each.
    EXPECT_EQ(cinematic.events, (std::vector<std::string>{"FINISHED", "FINISHED"}));
}

class DisasterOverlay : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        face->Control(face->system->disasterCinematicMenuController,
                      face->Menu<ui::DisasterCinematicMenu>("DisasterCinematicMenu"));
    }
    void TearDown() override
    {
        face.reset();
        FrameworkFixture::TearDown();
    }
    std::unique_ptr<gameuitest::MiniInterface> face;
};

TEST_F(DisasterOverlay, AHideCallbackRunsOnceAfterItsOwnHide)
{
    auto& controller = *face->system->disasterCinematicMenuController;
    int calls = 0;
    controller.ShowMenu();
    Frames(10);
    // The callback holds a reference to calls, a local of this test, so it has to run before the
    // test ends.
    controller.HideMenu([&calls] { ++calls; });
    EXPECT_EQ(calls, 0) << "not before the hide has run";
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(controller.IsVisible());

    controller.ShowMenu();
    Frames(10);
    // Had the controller kept the first hide's callback, this hide would run it again and calls
    // would become 2.
    controller.HideMenu();
    Frames(10);
    EXPECT_EQ(calls, 1) << "a hide without a callback runs none";
}

} // namespace
