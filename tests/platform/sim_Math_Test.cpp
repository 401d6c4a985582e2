/*
 * Checks the vector and rotation helpers of MathUtil and the named values kept by ShaderGlobals
 * against results worked out by hand. Angles are in degrees, with z as forward, x as right and y
 * as up. The rotation checks mostly turn one of these axes and compare where it lands, so they
 * don't depend on the sign of the quaternion. The damping checks pass a velocity that the call
 * both reads and rewrites, so they look at position and velocity together.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/MathUtil.h"
#include "platform/engine/ShaderGlobals.h"

using platform::engine::MathUtil;

namespace {

const glm::vec3 kForward(0, 0, 1);
const glm::vec3 kRight(1, 0, 0);
const glm::vec3 kUp(0, 1, 0);

void ExpectVec(const glm::vec3& expected, const glm::vec3& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(SimMath, ForwardToRightAboutUpIsPlusNinety)
{
    // The sign follows the axis: cross(forward, right) is (0, 1, 0), the same way as up, so the
    // angle is +90. Swapping the two vectors flips it.
    EXPECT_FLOAT_EQ(90.0f, MathUtil::SignedAngle(kForward, kRight, kUp));
    EXPECT_FLOAT_EQ(-90.0f, MathUtil::SignedAngle(kRight, kForward, kUp));
    EXPECT_FLOAT_EQ(90.0f, MathUtil::Angle(kRight, kForward));
    EXPECT_FLOAT_EQ(180.0f, MathUtil::Angle(kForward, -kForward));
    // A zero vector has no direction to measure, and the answer must be 0 rather than NaN.
    EXPECT_FLOAT_EQ(0.0f, MathUtil::Angle(glm::vec3(0.0f), kForward));
}

struct LookCase {
    glm::vec3 direction;
};

class SimMathLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(SimMathLook, LooksAlongTheDirectionWithWorldUp)
{
    const glm::vec3 dir = GetParam().direction;
    const glm::quat q = MathUtil::LookRotation(dir);
    ExpectVec(glm::normalize(dir), q * kForward);
    // The dot product with the horizontal side axis rules out roll, and the positive y below rules
    // out an upside-down result that would also have no roll.
    const glm::vec3 up = q * kUp;
    // Up stays in the vertical plane through the direction and points upward.
    EXPECT_NEAR(0.0f, glm::dot(up, glm::cross(kUp, glm::normalize(dir))), 1e-5f);
    EXPECT_GT(up.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Directions, SimMathLook,
                         ::testing::Values(LookCase{{0, 0, 1}}, LookCase{{1, 0, 0}}, LookCase{{-1, 0, -1}},
                                           LookCase{{0.3f, -0.8f, 0.5f}}, LookCase{{0, 2, 5}}));

TEST(SimMath, LookRotationOfDegenerateDirectionsStaysValid)
{
    const glm::quat zero = MathUtil::LookRotation(glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(1.0f, zero.w);
    // Straight down is parallel to world up, so their cross product is zero and gives no side axis
    // to build the rotation from.
    const glm::quat down = MathUtil::LookRotation(glm::vec3(0, -3, 0));
    EXPECT_FALSE(std::isnan(down.w));
    ExpectVec(glm::vec3(0, -1, 0), down * kForward);
}

// The order shows in Euler(90, 90, 0): with yaw first, forward would become (1, 0, 0) and the
// pitch about x would leave it there, instead of giving (0, -1, 0).
TEST(SimMath, EulerAppliesZThenXThenY)
{
    // Pitch then yaw: the pitched-down forward stays down under the yaw.
    ExpectVec(glm::vec3(0, -1, 0), MathUtil::Euler(90, 90, 0) * kForward);
    // Roll first: up rolls to the left, then the yaw turns left into forward.
    ExpectVec(kForward, MathUtil::Euler(0, 90, 90) * kUp);
    ExpectVec(kRight, MathUtil::Euler(0, 90, 0) * kForward);
}

class SimMathEuler : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(SimMathEuler, EulerRoundTrips)
{
    const glm::vec3 e = GetParam();
    const glm::quat q = MathUtil::Euler(e);
    // Rotations are compared rather than angle triples, because at pitch 90 yaw and roll turn
    // about the same line and many triples describe one rotation.
    const glm::quat back = MathUtil::Euler(MathUtil::ToEuler(q));
    EXPECT_NEAR(0.0f, MathUtil::Angle(q, back), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Angles, SimMathEuler,
                         ::testing::Values(glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(-20, 170, 5),
                                           glm::vec3(89, 10, 0), glm::vec3(90, 30, 0), glm::vec3(0, 270, 180)));

TEST(SimMath, AngleBetweenRotations)
{
    EXPECT_NEAR(90.0f, MathUtil::Angle(glm::quat(1, 0, 0, 0), MathUtil::Euler(0, 90, 0)), 1e-3f);
    EXPECT_NEAR(1.8f, MathUtil::Angle(MathUtil::Euler(0, 10, 0), MathUtil::Euler(0, 11.8f, 0)), 1e-3f);
}

struct LerpCase {
    float a, b, t, expected;
};

class SimMathLerp : public ::testing::TestWithParam<LerpCase> {};

TEST_P(SimMathLerp, ClampsT)
{
    const LerpCase c = GetParam();
    // Without the clamp, t = 1.7 would give 5 + 5 * 1.7 = 13.5 and t = -1 would give 0.
    EXPECT_FLOAT_EQ(c.expected, MathUtil::Lerp(c.a, c.b, c.t));
}

// The camera's orthographic size at zoom 0.5 between near 5 and far 10 is 7.5.
INSTANTIATE_TEST_SUITE_P(Values, SimMathLerp,
                         ::testing::Values(LerpCase{5, 10, 0.5f, 7.5f}, LerpCase{5, 10, 1.7f, 10},
                                           LerpCase{5, 10, -1, 5}, LerpCase{0.001f, 1, 0, 0.001f}));

TEST(SimMath, SmoothDampTakesTheDampedStep)
{
    // current 0, target 10, smoothing time 0.1, max speed 20, step 0.1:
    // omega 20, x 2, k = 1 / 6.8; the offset -10 clamps to -2; t = -4;
    // v = 80 k; position = 2 + (-6) k.
    glm::vec3 v(0.0f);
    const glm::vec3 p = MathUtil::SmoothDamp(glm::vec3(0.0f), glm::vec3(10, 0, 0), v, 0.1f, 20.0f, 0.1f);
    // In numbers, the position comes to about 1.118 and the velocity to about 11.76.
    const float k = 1.0f / 6.8f;
    ExpectVec(glm::vec3(2.0f - 6.0f * k, 0, 0), p, 1e-4f);
    ExpectVec(glm::vec3(80.0f * k, 0, 0), v, 1e-3f);

    float fv = 0.0f;
    EXPECT_NEAR(2.0f - 6.0f * k, MathUtil::SmoothDamp(0.0f, 10.0f, fv, 0.1f, 20.0f, 0.1f), 1e-4f);
    EXPECT_NEAR(80.0f * k, fv, 1e-3f);
}

TEST(SimMath, SmoothDampThatWouldOvershootLandsOnTheTargetAndStops)
{
    // With the step formula traced in the test above, t = (500 - 2) * 0.1 = 49.8 and the position
    // would be 10 + 49.7 / 6.8, about 17.3, far past the target.
    glm::vec3 v(500.0f, 0, 0);
    const glm::vec3 p = MathUtil::SmoothDamp(glm::vec3(9.9f, 0, 0), glm::vec3(10, 0, 0), v, 0.1f, 1000.0f, 0.1f);
    ExpectVec(glm::vec3(10, 0, 0), p);
    ExpectVec(glm::vec3(0.0f), v);
}

TEST(SimMath, SmoothDampWithZeroSmoothingTimeStaysFinite)
{
    glm::vec3 v(0.0f);
    const glm::vec3 p = MathUtil::SmoothDamp(glm::vec3(0.0f), glm::vec3(1, 2, 3), v, 0.0f, 20.0f, 1.0f / 60.0f);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(v.x));
    // Max speed 20 times the raised smoothing time (0.0001) bounds the offset it may close.
    EXPECT_LE(glm::length(p), 0.0021f);
}

TEST(SimShaderGlobals, UnsetValuesReadZeroAndWritesAreCounted)
{
    platform::engine::ShaderGlobals g;
    // Reading must not create the entry, which is why HasGlobal is asked after the read.
    EXPECT_EQ(0.0f, g.GetGlobalFloat("_CyclePosition"));
    EXPECT_EQ(glm::vec4(0.0f), g.GetGlobalVector("_Plane1Normal"));
    EXPECT_FALSE(g.HasGlobal("_CyclePosition"));

    g.SetGlobalFloat("_CyclePosition", 0.25f);
    g.SetGlobalFloat("_CyclePosition", 0.5f);
    g.SetGlobalVector("_Plane1Position", glm::vec4(1, 2, 3, 0));
    EXPECT_EQ(0.5f, g.GetGlobalFloat("_CyclePosition"));
    EXPECT_EQ(glm::vec4(1, 2, 3, 0), g.GetGlobalVector("_Plane1Position"));
    // Overwriting a name counts again: two float writes and one vector write make 3.
    EXPECT_EQ(3, g.WriteCount());
    EXPECT_EQ(2, g.WriteCount("_CyclePosition"));
    EXPECT_EQ(0, g.WriteCount("_Plane4Normal"));
}

} // namespace
