/*
 * Runs the interface's animations frame by frame and checks their length, their intermediate
 * values and the state they leave behind. One fixture covers the single recipes of UIAnimations by
 * writing a known state, calling the recipe and reading the state back; the other covers the menu
 * animations, with groups assigned straight to their fields. Time moves only when a test calls
 * Frames with a count and an optional step, and a step of zero applies a sequence's starting
 * values without advancing it.
 */
#include "kernel/audio/IMusicService.h"
#include "kernel/audio/ISoundService.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/framework_Support.h"
#include "ui/framework/CinematicMenuAnimation.h"
#include "ui/framework/FireMenuAnimation.h"
#include "ui/framework/GachaPrizesMenuAnimation.h"
#include "ui/framework/ShowUpMenuAnimation.h"
#include "ui/framework/SlideUpMenuAnimation.h"
#include "ui/framework/UIAnimations.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::tween::Sequence;
using platform::ui::CanvasGroup;
using platform::ui::RectTransform;
using ui::UIAnimations;

// What a recipe leaves its target in.
struct State {
    float alpha;
    glm::vec2 position;
    glm::vec2 size;
    // One number for a uniform scale: Target writes it to all three axes and Read takes only x
    // back.
    float scale;
    bool active;
};

class RecipeTest : public frameworktest::FrameworkFixture {
protected:
    CanvasGroup* Target(const State& s)
    {
        CanvasGroup* g = Group("Target");
        g->alpha = s.alpha;
        auto& rect = RectTransform::Of(*g->gameObject());
        rect.SetAnchoredPosition(s.position);
        rect.SetSizeDelta(s.size);
        g->transform()->SetLocalScale(glm::vec3(s.scale));
        g->gameObject()->SetActive(s.active);
        return g;
    }
    static State Read(CanvasGroup& g)
    {
        const auto& rect = RectTransform::Of(*g.gameObject());
        return {g.alpha, rect.anchoredPosition(), rect.sizeDelta(), g.transform()->localScale().x, g.gameObject()->activeSelf()};
    }
};

// Every recipe from one starting state. After the call the target is moved and resized elsewhere, so the
// end states show that the "current" values were read at the call.
TEST_F(RecipeTest, EveryRecipeEndsInItsStateWithTheCurrentValuesTakenAtTheCall)
{
    // The position and size values all differ, so a swapped axis shows up in the result. The
    // target starts inactive, which shows who switches it on: FadeIn, the Appear recipes and
    // BouncyScaleIn end active, while the plain resizes leave it off.
    const State start{0.5f, {120.0f, 40.0f}, {300.0f, 200.0f}, 1.0f, false};
    struct Case {
        const char* name;
        std::function<Sequence(CanvasGroup&)> run;
        State end;
    };
    // In the expected states a 7 or 9 is a value written after the call, so it marks a property
    // the recipe leaves alone. Other numbers come from the recipe: DisappearVertical adds its 500
    // to the y of 40 read at the call and ends at 540, and it also puts x back to 120.
    // AppearVertical takes its 60 as a position, so it ends at 60 and not at 100.
    const std::vector<Case> cases = {
        {"FadeIn", [](CanvasGroup& g) { return UIAnimations::FadeIn(g, 0.2f); }, {1.0f, {7, 7}, {9, 9}, 1.0f, true}},
        {"FadeOut", [](CanvasGroup& g) { return UIAnimations::FadeOut(g, 0.2f); }, {0.0f, {7, 7}, {9, 9}, 1.0f, false}},
        {"AppearVertical", [](CanvasGroup& g) { return UIAnimations::AppearVertical(g, -500, 60, 0.2f); },
         {1.0f, {120, 60}, {9, 9}, 1.0f, true}},
        {"AppearHorizontal", [](CanvasGroup& g) { return UIAnimations::AppearHorizontal(g, -500, 60, 0.2f); },
         {1.0f, {60, 40}, {9, 9}, 1.0f, true}},
        {"DisappearVertical", [](CanvasGroup& g) { return UIAnimations::DisappearVertical(g, 10, 500, 0.2f); },
         {0.0f, {120, 540}, {9, 9}, 1.0f, false}},
        {"DisappearHorizontal", [](CanvasGroup& g) { return UIAnimations::DisappearHorizontal(g, 10, 500, 0.2f); },
         {0.0f, {620, 40}, {9, 9}, 1.0f, false}},
        {"BouncyScaleIn", [](CanvasGroup& g) { return UIAnimations::BouncyScaleIn(g, 1.7f, 0.2f); },
         {7.0f, {7, 7}, {9, 9}, 1.0f, true}},
        {"BouncyScaleOut", [](CanvasGroup& g) { return UIAnimations::BouncyScaleOut(g, 1.7f, 0.2f); },
         {7.0f, {7, 7}, {9, 9}, 0.0f, false}},
        {"ResizeHorizontal", [](CanvasGroup& g) { return UIAnimations::ResizeHorizontal(g, 50, 400, 0.2f); },
         {7.0f, {7, 7}, {400, 200}, 1.0f, false}},
        {"ResizeVertical", [](CanvasGroup& g) { return UIAnimations::ResizeVertical(g, 50, 400, 0.2f); },
         {7.0f, {7, 7}, {300, 400}, 1.0f, false}},
        {"AppearResizingHorizontal",
         [](CanvasGroup& g) { return UIAnimations::AppearResizingHorizontal(g, 0, 500, 0.2f); },
         {1.0f, {7, 7}, {500, 200}, 1.0f, true}},
        {"DisappearResizingHorizontal",
         [](CanvasGroup& g) { return UIAnimations::DisappearResizingHorizontal(g, 500, 0, 0.2f); },
         {0.0f, {7, 7}, {0, 200}, 1.0f, false}},
    };
    for (const Case& c : cases) {
        CanvasGroup* g = Target(start);
        Sequence s = c.run(*g);
        // Moved and resized after the call: the recipe must not read these.
        auto& rect = RectTransform::Of(*g->gameObject());
        rect.SetAnchoredPosition({7.0f, 7.0f});
        rect.SetSizeDelta({9.0f, 9.0f});
        // No recipe ends at an alpha of 7, so a fade has to arrive at 1 or 0 by itself, and the
        // bouncy scales and plain resizes prove that they do not touch alpha.
        g->alpha = 7.0f;
        EXPECT_FLOAT_EQ(s.Duration(), 0.2f) << c.name;
        Frames(6);
        const State end = Read(*g);
        EXPECT_FLOAT_EQ(end.alpha, c.end.alpha) << c.name;
        EXPECT_FLOAT_EQ(end.position.x, c.end.position.x) << c.name;
        EXPECT_FLOAT_EQ(end.position.y, c.end.position.y) << c.name;
        EXPECT_FLOAT_EQ(end.size.x, c.end.size.x) << c.name;
        EXPECT_FLOAT_EQ(end.size.y, c.end.size.y) << c.name;
        EXPECT_FLOAT_EQ(end.scale, c.end.scale) << c.name;
        EXPECT_EQ(end.active, c.end.active) << c.name;
        // The next case creates a target of the same name, so this one is destroyed and a frame
        // run first.
        platform::engine::Destroy(g->gameObject());
        Frames(1);
    }
}

TEST_F(RecipeTest, TheLayoutResizesKeepThePreferredSizeOfTheOtherAxisAsItWasAtTheCall)
{
    struct Case {
        const char* name;
        std::function<Sequence(CanvasGroup&)> run;
        // The preferred width and height expected at the end, not the size of the rectangle.
        glm::vec2 end;
    };
    const std::vector<Case> cases = {
        {"ResizeHorizontalLayout", [](CanvasGroup& g) { return UIAnimations::ResizeHorizontalLayout(g, 50, 400, 0.2f); },
         {400, 120}},
        {"ResizeVerticalLayout", [](CanvasGroup& g) { return UIAnimations::ResizeVerticalLayout(g, 50, 400, 0.2f); },
         {300, 400}},
    };
    for (const Case& c : cases) {
        CanvasGroup* g = Group(c.name);
        auto* element = g->gameObject()->AddComponent<platform::ui::LayoutElement>();
        element->SetPreferredWidth(300);
        element->SetPreferredHeight(120);
        Sequence s = c.run(*g);
        // Both axes are overwritten after the call. The horizontal case must still end with the
        // height of 120 it found at the call, and the vertical one with the width of 300, not with
        // 7.
        element->SetPreferredWidth(7);
        element->SetPreferredHeight(7);
        Frames(1, 0.0f);
        // An end value of 400 marks the axis being resized: {400, 120} checks the width and {300,
        // 400} the height. A new case must keep to this, with 400 on the resized axis and
        // something else for the width if it resizes the height. The zero-length frame has already
        // put that axis at its starting 50.
        EXPECT_FLOAT_EQ(c.end.x == 400 ? element->preferredWidth() : element->preferredHeight(), 50.0f) << c.name;
        Frames(6);
        EXPECT_FLOAT_EQ(element->preferredWidth(), c.end.x) << c.name;
        EXPECT_FLOAT_EQ(element->preferredHeight(), c.end.y) << c.name;
    }
}

TEST_F(RecipeTest, AHeaderThatDisappearsUpComesBackWithAppear)
{
    CanvasGroup* header = Target({1.0f, {0.0f, 120.0f}, {100, 100}, 1.0f, true});
    // The distances are added to where the header stands, so 120 + 500 leaves it at 620.
    UIAnimations::DisappearVertical(*header, 0.0f, 500.0f, 0.2f);
    Frames(6);
    EXPECT_EQ(Read(*header).position.y, 620.0f);
    EXPECT_FALSE(Read(*header).active);
    // Here the two numbers are positions and not distances. The header therefore starts from 500,
    // although it was left at 620, and lands exactly on its old 120.
    UIAnimations::AppearVertical(*header, 500.0f, 120.0f, 0.2f);
    Frames(6);
    EXPECT_EQ(Read(*header).position.y, 120.0f);
    EXPECT_EQ(Read(*header).alpha, 1.0f);
    EXPECT_TRUE(Read(*header).active);
}

TEST_F(RecipeTest, ATargetDestroyedMeanwhileIsLeftAlone)
{
    CanvasGroup* g = Target({0.0f, {0, 0}, {100, 100}, 1.0f, true});
    UIAnimations::DisappearResizingHorizontal(*g, 500.0f, 0.0f, 0.2f);
    // One step of 0.05 s leaves the 0.2 s sequence a quarter done, so the target disappears while
    // its values are still being animated.
    Frames(1, 0.05f);
    platform::engine::Destroy(g->gameObject());
    // Cleared after the destruction, so that only errors logged by the remaining frames are
    // counted.
    log->Clear();
    Frames(6);
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), 0u);
}

// Menu animations are tested by what they do to their groups, so the helpers only place a group
// and read its anchored position back.
class MenuAnimationTest : public frameworktest::FrameworkFixture {
protected:
    CanvasGroup* At(const std::string& name, glm::vec2 position, platform::engine::Transform* parent = nullptr)
    {
        CanvasGroup* g = Group(name, parent);
        RectTransform::Of(*g->gameObject()).SetAnchoredPosition(position);
        return g;
    }
    static glm::vec2 Position(CanvasGroup* g) { return RectTransform::Of(*g->gameObject()).anchoredPosition(); }
};

TEST_F(MenuAnimationTest, TheFireMenuSlideComesBackToItsPlacesAndDisposeRestoresThem)
{
    auto* anim = Make<ui::FireMenuAnimation>("Menu");
    CanvasGroup* header = At("Header", {0, 120}, anim->transform());
    CanvasGroup* content = At("Content", {0, -30}, anim->transform());
    CanvasGroup* icon = At("Icon", {0, 0}, anim->transform());
    anim->_header = header;
    anim->_content = content;
    anim->_icon = icon;
    // The groups are placed and assigned before this call, so the animation works from the start
    // with the places expected back later, 120 and -30.
    anim->Initialize();

    Sequence show = anim->Show();
    EXPECT_FLOAT_EQ(show.Duration(), 0.4f) << "the icon follows the slide";
    // No time passes, yet the slide has already moved both groups to their starting points off
    // their places.
    Frames(1, 0.0f);
    EXPECT_EQ(Position(header).y, 500.0f);
    EXPECT_EQ(Position(content).y, -1000.0f);
    // After 0.2 s the slide is over, which is half of the 0.4 s. The three frames further down
    // bring the total to 0.5 s, enough for the icon to finish as well.
    Frames(2, 0.1f);
    EXPECT_EQ(Position(header).y, 120.0f);
    EXPECT_EQ(Position(content).y, -30.0f);
    EXPECT_EQ(content->alpha, 1.0f);
    Frames(3, 0.1f);
    EXPECT_EQ(icon->alpha, 1.0f);

    anim->Hide();
    // Hiding moves the groups by a distance from their places: 120 + 500 = 620 for the header and
    // -30 - 1000 = -1030 for the content.
    Frames(3, 0.1f);
    EXPECT_EQ(Position(header).y, 620.0f);
    EXPECT_EQ(Position(content).y, -1030.0f);
    EXPECT_FALSE(header->gameObject()->activeSelf());
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    // Dispose puts the groups back at once: the positions are read without running another frame.
    // Without this the menu would stay at its hidden offsets.
    anim->Dispose();
    EXPECT_EQ(Position(header).y, 120.0f);
    EXPECT_EQ(Position(content).y, -30.0f);
}

TEST_F(MenuAnimationTest, SlideUpAndShowUpEndVisibleAndThenDeactivated)
{
    auto* slide = Make<ui::SlideUpMenuAnimation>("Slide");
    CanvasGroup* panel = At("Panel", {0, 0}, slide->transform());
    CanvasGroup* shade = At("Shade", {0, 0}, slide->transform());
    slide->_content = panel;
    slide->_background = shade;
    // Both are positions for the panel: Show runs from the out value to the in value, and Hide
    // runs back again.
    slide->_inPosY = 0.0f;
    slide->_outPosY = -800.0f;
    slide->Show();
    Frames(1, 0.0f);
    EXPECT_EQ(Position(panel).y, -800.0f);
    Frames(3, 0.1f);
    EXPECT_EQ(Position(panel).y, 0.0f);
    EXPECT_EQ(shade->alpha, 1.0f);
    slide->Hide();
    Frames(3, 0.1f);
    EXPECT_EQ(Position(panel).y, -800.0f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(shade->gameObject()->activeSelf());

    slide->_background = {};
    EXPECT_FLOAT_EQ(slide->Show().Duration(), 0.2f) << "the background is optional";
    Frames(3, 0.1f);

    auto* pop = Make<ui::ShowUpMenuAnimation>("Pop");
    CanvasGroup* box = At("Box", {0, 0}, pop->transform());
    CanvasGroup* back = At("Back", {0, 0}, pop->transform());
    // Both start transparent, so the alpha of 1 checked after Show must have come from the
    // animation.
    box->alpha = back->alpha = 0.0f;
    pop->_content = box;
    pop->_background = back;
    pop->Show();
    Frames(3, 0.1f);
    EXPECT_EQ(box->transform()->localScale().x, 1.0f);
    EXPECT_EQ(box->alpha, 1.0f);
    EXPECT_EQ(back->alpha, 1.0f);
    pop->Hide();
    Frames(3, 0.1f);
    EXPECT_EQ(box->transform()->localScale().x, 0.0f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_FALSE(back->gameObject()->activeSelf());
}

TEST_F(MenuAnimationTest, ACinematicLastsItsClipOrAQuarterSecond)
{
    auto* bare = Make<ui::CinematicMenuAnimation>("Bare");
    // Cleared so that the single error counted below is the one Initialize logs. The missing
    // animator is reported but does not stop Show and Hide from returning a sequence of the
    // fallback length.
    log->Clear();
    bare->Initialize();
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), 1u) << "no animator";
    EXPECT_FLOAT_EQ(bare->Show().Duration(), 0.25f);
    EXPECT_FLOAT_EQ(bare->Hide().Duration(), 0.25f);

    auto* object = platform::engine::GameObject::Create("Cinematic");
    auto controller = std::make_shared<platform::engine::AnimatorController>();
    // Idle is the default state, so finding the animator in Show or Hide later means that the call
    // moved it there.
    controller->SetDefaultState(controller->AddState("Idle", 1.0f));
    controller->AddState("Show", 0.6f);
    controller->AddState("Hide", 0.4f);
    auto* animator = object->AddComponent<platform::engine::Animator>();
    animator->SetController(controller);
    auto* cinematic = object->AddComponent<ui::CinematicMenuAnimation>();
    cinematic->_showAnimationClip = std::make_shared<platform::engine::AnimationClip>("show", 0.6f);
    // The animator is already on the object and has its controller by now. The bare case above
    // shows what Initialize does without one.
    cinematic->Initialize();
    Sequence show = cinematic->Show();
    EXPECT_FLOAT_EQ(show.Duration(), 0.6f);
    Frames(2, 0.01f);
    EXPECT_EQ(animator->currentStateHash(), platform::engine::Animator::NameToHash("Show"));
    // The length comes from the assigned clip and not from the animator's state: the Hide state
    // lasts 0.4 s, but with no hide clip the sequence falls back to 0.25 s. The state is still
    // entered, as the hash shows.
    EXPECT_FLOAT_EQ(cinematic->Hide().Duration(), 0.25f) << "no hide clip";
    Frames(2, 0.01f);
    EXPECT_EQ(animator->currentStateHash(), platform::engine::Animator::NameToHash("Hide"));
}

// Records what the reveal asks of the sound and music services.
struct RecordingAudio : kernel::ISoundService, kernel::IMusicService {
    // Sounds and music share one list, so the order between the two services can be checked too.
    // Music entries carry a prefix to keep them apart from sound names. Only PlaySound, PlayMusic
    // and StopMusic are recorded; the other calls leave no trace here.
    std::vector<std::string> calls;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1.0f; }
    void SetVolume(float) override {}
    void PlaySound(std::string_view name) override { calls.emplace_back(name); }
    void PlayMusic() override { calls.push_back("music:play"); }
    void PlayMusicOneShot(std::shared_ptr<platform::engine::AudioClip>) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override { calls.push_back("music:stop"); }
};

TEST_F(MenuAnimationTest, TheRevealLastsThreePointThreeSecondsWithItsSoundsInOrder)
{
    auto audio = std::make_shared<RecordingAudio>();
    auto* reveal = Make<ui::GachaPrizesMenuAnimation>("Reveal");
    // One object serves as both services, which is what puts their calls into a single sequence.
    reveal->_soundService = audio;
    reveal->_musicService = audio;
    reveal->_background = At("Background", {0, 0}, reveal->transform());
    reveal->_content = At("Content", {0, 0}, reveal->transform());
    reveal->_packIcon = At("Pack", {0, 0}, reveal->transform());
    auto* fire = platform::engine::GameObject::Create("Fire", reveal->transform())->AddComponent<platform::engine::ParticleSystem>();
    auto* smoke = platform::engine::GameObject::Create("Smoke", reveal->transform())->AddComponent<platform::engine::ParticleSystem>();
    auto* music = platform::engine::GameObject::Create("Music", reveal->transform())->AddComponent<platform::engine::AudioSource>();
    // Starts silent, so the 0.7 found later shows that the reveal raised the volume.
    music->SetVolume(0.0f);
    reveal->_fireFx = fire;
    reveal->_smokeFx = smoke;
    reveal->_musicSource = music;

    Sequence show = reveal->Show();
    EXPECT_FLOAT_EQ(show.Duration(), 3.3f);
    // The music is stopped as soon as the sequence begins, before any time has passed, and no
    // sound has been played yet.
    Frames(1, 0.0f);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"music:stop"}));
    Frames(12, 0.1f);  // 1.2 s: the pack has burnt for a little while
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
    // Together with the 12 frames before, this makes 34 steps or 3.4 s, just past the 3.3 s, so
    // the whole reveal has run when its sounds are compared.
    Frames(22, 0.1f);
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"music:stop", "fx_whoosh", "fx_short_burn", "fx_whoosh"}));
    EXPECT_FALSE(reveal->_packIcon.get()->gameObject()->activeSelf());

    Sequence hide = reveal->Hide();
    EXPECT_FLOAT_EQ(hide.Duration(), 0.4f);
    // Five steps make 0.5 s and cover the 0.4 s. By then the reveal's own source is silent and the
    // music service has been told to play again, as the last call recorded.
    Frames(5, 0.1f);
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_EQ(audio->calls.back(), "music:play");

    // Without services or sources the steps are skipped.
    auto* bare = Make<ui::GachaPrizesMenuAnimation>("Bare");
    EXPECT_FLOAT_EQ(bare->Show().Duration(), 2.5f) << "only the pauses";
    // Three seconds run past the 2.5 s, so the sequence is played to its end with nothing assigned
    // and not merely created.
    Frames(30, 0.1f);
}

} // namespace
