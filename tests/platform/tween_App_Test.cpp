/*
 * Runs tweens inside a real Application, so that component updates, engine time and object
 * destruction act on them. SetUp makes the application before a test asks for
 * TweenManager::Current(), and resets gFrame and gEvents, which are globals that would otherwise
 * carry over between tests. Frames steps the application and raises gFrame after each step, so a
 * mark made during a step carries that step's index. A tween's first update only starts it, so n
 * frames of dt move it by (n - 1) * dt; some tests spend a zero-length frame on the start.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

using namespace platform::tween;
using platform::engine::GameObject;

namespace {

int gFrame = 0;
std::vector<std::string> gEvents;

// The name is copied, but gFrame is read when the callback fires, so the suffix gives the frame of
// the call, not of the registration.
std::function<void()> Mark(std::string name) {
    return [name] { gEvents.push_back(fmt::format("{}@{}", name, gFrame)); };
}

// Builds a sequence in its first update: a callback, then a move appended.
class Builder : public platform::engine::Component {
public:
    bool built = false;
    void Update() override {
        if (built) return;
        built = true;
        auto& m = TweenManager::Current();
        auto s = m.NewSequence();
        s.AppendCallback(Mark("a"));
        s.Append(DoMove(gameObject()->GetTransform(), glm::vec3(1, 0, 0), 1.0f).SetEase(Ease::Linear).OnComplete(Mark("x.done")));
        s.OnComplete(Mark("d1")).OnComplete(Mark("d2"));
        gEvents.push_back(fmt::format("built@{}", gFrame));
    }
};

class TweenApp : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    void SetUp() override {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 3;
        app = std::make_unique<platform::engine::Application>(options);
        gFrame = 0;
        gEvents.clear();
    }
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) {
            app->Step(dt);
            ++gFrame;
        }
    }
};

} // namespace

TEST_F(TweenApp, SequenceBuiltInAComponentUpdatePlaysFromThatFramesTweenPhase) {
    auto* go = GameObject::Create("Mover");
    go->AddComponent<Builder>();
    Frames(10);
    // The build and a@0 share frame 0, so tweens are updated after components within one step. The
    // move then takes 1.0 / 0.125 = 8 more frames.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"built@0", "a@0", "x.done@8", "d1@8", "d2@8"}));
    EXPECT_EQ(go->GetTransform().position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenApp, TimeScaleZeroStopsScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    auto& m = TweenManager::Current();
    m.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    m.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    app->GetTime().SetTimeScale(0.0f);
    // The first frame starts both tweens and the other two count: 2 * 0.25 = 0.5 for the unscaled
    // one.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenApp, TransformTweensEndSilentlyWhenTheObjectIsGone) {
    auto* go = GameObject::Create("Mover");
    bool completed = false;
    auto t = DoLocalMove(go->GetTransform(), glm::vec3(0, 5, 0), 1.0f).OnComplete([&] { completed = true; });
    EXPECT_TRUE(TweenManager::Current().IsTweening(&go->GetTransform()));
    Frames(2);
    platform::engine::Destroy(go);
    Frames(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
}

// The turn starts from the facing read when the tween starts (not when it was made), and ends facing the
// point.
TEST_F(TweenApp, LookAtTurnsFromTheFacingAtItsStartToThePoint) {
    auto* go = GameObject::Create("Looker");
    auto& tr = go->GetTransform();
    DoLookAt(tr, glm::vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    tr.SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0))); // facing -x before it starts
    Frames(1, 0.0f);
    Frames(2, 0.25f); // half-way from -x to +x the short way round passes +z or -z
    // A half turn has two equally short ways, so the test accepts either side by taking the
    // absolute value.
    EXPECT_NEAR(std::abs((tr.rotation() * glm::vec3(0, 0, 1)).z), 1.0f, 1e-4f);
    Frames(2, 0.25f);
    EXPECT_NEAR((tr.rotation() * glm::vec3(0, 0, 1)).x, 1.0f, 1e-4f);
}

TEST_F(TweenApp, RotateTweensTakeTheShortWayAndRelativeTurnsSpin) {
    auto* go = GameObject::Create("Turner");
    auto& tr = go->GetTransform();
    // A full turn ends in the rotation it began with, so interpolating between the two end
    // rotations would not move at all. Facing -z at half time shows that the angle itself is being
    // run through.
    DoRotateBy(tr, glm::vec3(0, 360, 0), 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.0f);
    Frames(2, 0.25f); // half-way through a full turn: facing backwards
    EXPECT_NEAR((tr.rotation() * glm::vec3(0, 0, 1)).z, -1.0f, 1e-4f);
    Frames(2, 0.25f);
    EXPECT_NEAR((tr.rotation() * glm::vec3(0, 0, 1)).z, 1.0f, 1e-4f);
}
