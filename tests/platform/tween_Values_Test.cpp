/*
 * Checks the tween library by numbers: ease formulas, JSON curves, and tweens of ints, floats,
 * quaternions, paths, punches and shakes. The ease and curve tests call functions directly, while
 * the fixture tests let a manager write into local variables through a getter and a setter and
 * look at those variables after a set number of updates. A tween's first update writes the start
 * value and spends no time, so n updates of dt bring it to (n - 1) * dt. Steps such as 0.25 and
 * 0.5 add up without rounding, which is why several checks can compare floats exactly.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenManager.h"

using namespace platform::tween;

namespace {

struct EaseCase {
    const char* name;
    // For Flash this is the number of sweeps between 0 and 1: 2 goes up and back and ends at 0, 3
    // ends at 1.
    float overshoot;
    double t;
    double expected;
};

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

} // namespace

TEST_P(TweenEase, ValueAtProgress) {
    const auto& c = GetParam();
    auto ease = ParseEase(c.name);
    ASSERT_TRUE(ease.has_value()) << c.name;
    EXPECT_NEAR(EvaluateEase(*ease, c.t, c.overshoot), c.expected, 1e-6) << c.name << " at " << c.t;
}

// InExpo at 0.5 is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125, and OutExpo mirrors it as 1 - 0.03125.
// InBack at 0.5 is 0.25 * (0.5 * (s + 1) - s), which dips to -0.0876975 for s = 1.70158. The index
// in the generated name keeps the repeated Flash rows apart, because GoogleTest needs unique test
// names.
INSTANTIATE_TEST_SUITE_P(
    Named, TweenEase,
    ::testing::Values(EaseCase{"OutQuad", kDefaultOvershoot, 0.5, 0.75}, EaseCase{"InOutQuad", kDefaultOvershoot, 0.25, 0.125},
                      EaseCase{"InOutCubic", kDefaultOvershoot, 0.25, 0.0625}, EaseCase{"InExpo", kDefaultOvershoot, 0.5, 0.03125},
                      EaseCase{"OutExpo", kDefaultOvershoot, 0.5, 0.96875},
                      EaseCase{"InOutCirc", kDefaultOvershoot, 0.25, 0.0669872981},
                      EaseCase{"InBack", kDefaultOvershoot, 0.5, -0.0876975}, EaseCase{"OutBack", kDefaultOvershoot, 0.5, 1.0876975},
                      EaseCase{"Flash", 2, 0.25, 0.5}, EaseCase{"Flash", 2, 0.5, 1.0}, EaseCase{"Flash", 2, 1.0, 0.0},
                      EaseCase{"Flash", 3, 1.0, 1.0}, EaseCase{"linear", kDefaultOvershoot, 0.3, 0.3}),
    [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.index); });

TEST(TweenEaseEnds, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by value up to and including Ease::Curve, so an enumerator placed after Curve
    // would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::Curve); ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto curve = AnimationCurve::Linear01();
        // The curve is passed for the sake of Ease::Curve; Linear01 runs from 0 to 1, so the same
        // end checks fit it.
        EXPECT_NEAR(EvaluateEase(ease, 0.0, kDefaultOvershoot, 0, &curve), 0.0, 1e-9) << EaseName(ease);
        if (ease == Ease::Flash) {
            EXPECT_NEAR(EvaluateEase(ease, 1.0, 2.0f), 0.0, 1e-9) << "an even flash ends at the start";
            EXPECT_NEAR(EvaluateEase(ease, 1.0, 1.0f), 1.0, 1e-9);
        } else {
            EXPECT_NEAR(EvaluateEase(ease, 1.0, kDefaultOvershoot, 0, &curve), 1.0, 1e-9) << EaseName(ease);
        }
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_FALSE(ParseEase("Wobbly").has_value());
}

TEST(TweenCurve, HermiteBetweenKeysClampedOutside) {
    std::string error;
    auto curve = AnimationCurve::FromJson(nlohmann::json::parse(R"([{"t":0,"v":0,"in":0,"out":0},{"t":1,"v":2,"in":0,"out":0}])"), &error);
    ASSERT_TRUE(curve) << error;
    EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1.0f); // flat tangents: smoothstep between 0 and 2
    // Smoothstep is 3t^2 - 2t^3; at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times the height
    // 2 gives 0.3125.
    EXPECT_FLOAT_EQ(curve->Evaluate(0.25f), 2.0f * (3 * 0.0625f - 2 * 0.015625f));
    // Outside the keys the nearest key's value holds; the curve is not extended along its
    // tangents.
    EXPECT_FLOAT_EQ(curve->Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve->Evaluate(3.0f), 2.0f);
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"([{"t":"x"}])"), &error));
    EXPECT_FALSE(error.empty());
}

namespace {

// GoogleTest builds a new fixture object for each test, so no tween carries over to the next one.
// Setters capture locals of the test body by reference, so the manager must not be updated once
// those locals are gone.
struct TweenValues : ::testing::Test {
    TweenManager m;
    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) m.Update(dt, dt);
    }
};

} // namespace

TEST_F(TweenValues, IntRoundsToNearestAndEndsExactly) {
    int v = 0;
    std::vector<int> seen;
    // The steps give 0, 0.75, 1.5, 2.25 and 3, rounded to 0, 1, 2, 2 and 3. The sixth update falls
    // after the end and must not call the setter again.
    m.To<int>([&] { return v; }, [&](int x) { v = x; seen.push_back(x); }, 3, 1.0f).SetEase(Ease::Linear);
    Run(6, 0.25f);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 3}));
}

TEST_F(TweenValues, QuaternionTakesTheShortWay) {
    glm::quat q(1, 0, 0, 0);
    // 350 degrees about y is 10 degrees the other way.
    const glm::quat end = glm::angleAxis(glm::radians(350.0f), glm::vec3(0, 1, 0));
    m.To<glm::quat>([&] { return q; }, [&](glm::quat x) { q = x; }, end, 1.0f).SetEase(Ease::Linear);
    Run(3, 0.25f);
    // w is the cosine of half the angle. abs treats q and -q as the one rotation they both stand
    // for, and min keeps a rounding error above 1 from turning acos into NaN. Half of the short
    // way is 5 degrees; the long way would show 175.
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
    EXPECT_NEAR(angle, 5.0f, 0.01f);
}

TEST_F(TweenValues, CurveEaseReadsAtProgress) {
    float v = 0;
    m.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    Run(3, 0.25f);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenValues, PathVisitsWaypointsAtConstantSpeed) {
    glm::vec3 pos(0.0f);
    std::vector<std::string> log;
    int frame = 0;
    // The legs are 1 and 3 long, so 4 seconds mean half a unit per frame: the corner at frame 2,
    // the end at frame 8. The start counts as waypoint 0.
    auto t = m.Path([&] { return pos; }, [&](glm::vec3 p) { pos = p; }, {{1, 0, 0}, {1, 0, 3}}, 4.0f);
    t.SetEase(Ease::Linear)
        .OnWaypoint([&](int i) { log.push_back("wp" + std::to_string(i) + "@" + std::to_string(frame)); })
        .OnComplete([&] { log.push_back("done@" + std::to_string(frame)); });
    m.Update(0, 0);
    // The callbacks hold this counter by reference and log the frame they fire in. The loop leaves
    // it at 5, where the second loop carries on.
    for (frame = 1; frame <= 4; ++frame) {
        m.Update(0.5f, 0.5f);
        if (frame == 2) {
            EXPECT_EQ(pos, glm::vec3(1, 0, 0));
        }
        if (frame == 4) {
            EXPECT_EQ(pos, glm::vec3(1, 0, 1));
        }
    }
    for (; frame <= 8; ++frame) m.Update(0.5f, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"wp0@0", "wp1@2", "wp2@8", "done@8"}));
    EXPECT_EQ(pos, glm::vec3(1, 0, 3));
}

TEST_F(TweenValues, LoopedPathVisitsItsWaypointsEveryCycleAndItsHandleOutlivesIt) {
    glm::vec3 pos(0.0f);
    std::vector<int> visited;
    // Counts completions of the whole tween, not its loops, so two loops leave it at 1.
    int cycles = 0;
    auto t = m.Path([&] { return pos; }, [&](glm::vec3 p) { pos = p; }, {{2, 0, 0}}, 1.0f);
    t.SetEase(Ease::Linear).SetLoops(2).OnWaypoint([&](int i) { visited.push_back(i); }).OnComplete([&] { ++cycles; });
    m.Update(0, 0);
    Run(3, 0.25f);
    EXPECT_EQ(pos, glm::vec3(1.5f, 0, 0));
    Run(2, 0.25f);
    EXPECT_EQ(pos, glm::vec3(0.5f, 0, 0)); // the second cycle runs the same path from the same start
    Run(8, 0.25f);
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(pos, glm::vec3(2, 0, 0));
    // The manager has let the finished tween go; the handle still answers and changes nothing.
    Run(2, 0.25f);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    EXPECT_EQ(pos, glm::vec3(2, 0, 0));
}

TEST_F(TweenValues, PathPointEqualToStartAddsNoLeg) {
    glm::vec3 pos(0.0f);
    // The zero-length leg is dropped, so a quarter of the time covers a quarter of the remaining 2
    // units.
    m.Path([&] { return pos; }, [&](glm::vec3 p) { pos = p; }, {{0, 0, 0}, {2, 0, 0}}, 2.0f).SetEase(Ease::Linear);
    m.Update(0, 0);
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(pos, glm::vec3(0.5f, 0, 0));
}

TEST_F(TweenValues, TopDownLookAheadNeverPitches) {
    glm::vec3 pos(0.0f);
    std::vector<glm::quat> rotations;
    PathOptions options;
    options.mode = PathMode::TopDown2D;
    options.lookAhead = 0.01f;
    options.setRotation = [&](const glm::quat& q) { rotations.push_back(q); };
    m.Path([&] { return pos; }, [&](glm::vec3 p) { pos = p; }, {{0, 2, 2}, {2, 0, 2}}, 2.0f, options)
        .SetEase(Ease::Linear);
    Run(6, 0.25f);
    ASSERT_FALSE(rotations.empty());
    for (const auto& q : rotations) {
        // Forward is the local z axis. The path rises and falls in y, yet the top-down mode keeps
        // the look direction level.
        const glm::vec3 forward = q * glm::vec3(0, 0, 1);
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    }
    options.mode = PathMode::Full3D;
    rotations.clear();
    pos = glm::vec3(0);
    m.Path([&] { return pos; }, [&](glm::vec3 p) { pos = p; }, {{0, 2, 2}}, 2.0f, options);
    Run(2, 0.25f);
    ASSERT_FALSE(rotations.empty());
    // A climb of 45 degrees gives a unit forward vector with y near 0.707, while a level one would
    // give 0.
    EXPECT_GT((rotations.back() * glm::vec3(0, 0, 1)).y, 0.5f);
}

TEST_F(TweenValues, PathWithoutPointsCompletesAtOnce) {
    glm::vec3 pos(0.0f);
    bool done = false;
    m.Path([&] { return pos; }, [&](glm::vec3 p) { pos = p; }, {}, 3.0f).OnComplete([&] { done = true; });
    m.Update(0.1f, 0.1f);
    EXPECT_TRUE(done);
}

TEST_F(TweenValues, PunchEndsOnStartWithinAmount) {
    glm::vec3 v(1.0f);
    float maxOffset = 0;
    m.Punch([&] { return v; },
            [&](glm::vec3 x) {
                v = x;
                maxOffset = std::max(maxOffset, glm::length(x - glm::vec3(1.0f)));
            },
            glm::vec3(0.5f, 0, 0), 1.0f, 6, 0.7f);
    // 39 counted steps of 1/32 second go past the duration of 1 second, so the final write back to
    // the start is included.
    Run(40, 0.03125f);
    EXPECT_EQ(v, glm::vec3(1.0f));
    EXPECT_GT(maxOffset, 0.1f);
    EXPECT_LE(maxOffset, 0.5f + 1e-6f);
}

TEST_F(TweenValues, ShakeEndsOnStartWithinStrengthAndRepeatsForOneSeed) {
    auto shakeOnce = [&](std::uint64_t seed) {
        platform::engine::Random random(seed);
        platform::engine::Random::SetShared(&random);
        glm::vec3 v(2.0f, 0.0f, 0.0f);
        std::vector<glm::vec3> seen;
        m.Shake([&] { return v; }, [&](glm::vec3 x) { v = x; seen.push_back(x); }, 1.0f, glm::vec3(0.3f, 0.2f, 0.1f), 10);
        // Must outlast the shake: its getter and setter refer to v and seen, which die when this
        // lambda returns, while the next call updates the same manager again.
        Run(40, 0.03125f);
        // Cleared while random still exists, or the shared pointer would be left dangling.
        platform::engine::Random::SetShared(nullptr);
        EXPECT_EQ(v, glm::vec3(2.0f, 0.0f, 0.0f));
        for (const auto& p : seen) {
            // Strength bounds each axis on its own, not the length of the offset.
            EXPECT_LE(std::abs(p.x - 2.0f), 0.3f + 1e-5f);
            EXPECT_LE(std::abs(p.y), 0.2f + 1e-5f);
            EXPECT_LE(std::abs(p.z), 0.1f + 1e-5f);
        }
        return seen;
    };
    const auto a = shakeOnce(7);
    const auto b = shakeOnce(7);
    const auto c = shakeOnce(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
