// Geometry, rating and sequence formulas.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernel/utils/MathExtra.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"

#include <filesystem>
#include <memory>

namespace kernel {
namespace {

// One pairing of ratings; expected holds the gain first and the loss second. The stronger side
// gains less and loses more: 200 points ahead gives 5 and 15, 200 behind gives 15 and 5.
struct EloCase {
    int own;
    int opponent;
    std::array<int, 2> expected;
};

class Elo : public ::testing::TestWithParam<EloCase> {};

TEST_P(Elo, GainAndLossAddUpToTwenty)
{
    EXPECT_EQ(MathExtra::EloCalculator(GetParam().own, GetParam().opponent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ratings, Elo,
                         ::testing::Values(EloCase{1000, 1000, {10, 10}}, EloCase{1200, 1000, {5, 15}},
                                           EloCase{1000, 1200, {15, 5}}),
                         [](const ::testing::TestParamInfo<EloCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a negative rating could not be written this way.
                             return std::to_string(info.param.own) + "vs" + std::to_string(info.param.opponent);
                         });

// Drains a sequence into a vector so that it can be compared whole. Meant for short ranges, as it
// stores what it reads.
std::vector<int> Read(MathExtra::CenterToEdge sequence)
{
    std::vector<int> out;
    for (int n : sequence) out.push_back(n);
    return out;
}

TEST(MathExtraSequence, NumbersGoFromTheMiddleOutwardsWithTheMiddleTwice)
{
    // The middle is (0 + 4) / 2 = 2. It comes twice, then the left and right neighbours alternate.
    EXPECT_EQ(Read(MathExtra::NumbersFromCenterToEdge(0, 4)), (std::vector<int>{2, 2, 1, 3, 0, 4}));
    // The left side ends the walk: with more numbers on the right, the last one is not reached.
    EXPECT_EQ(Read(MathExtra::NumbersFromCenterToEdge(0, 3)), (std::vector<int>{1, 1, 0, 2}));
    EXPECT_EQ(Read(MathExtra::NumbersFromCenterToEdge(5, 5)), (std::vector<int>{5, 5}));
}

TEST(MathExtraSequence, IsProducedAsItIsRead)
{
    // Two billion numbers: building them up front would take gigabytes, so this passes quickly
    // only if values are made on demand. The order is 0, 0, -1, which puts -1 two steps after the
    // start.
    auto sequence = MathExtra::NumbersFromCenterToEdge(-1000000000, 1000000000);
    auto it = sequence.begin();
    EXPECT_EQ(*it, 0);
    ++it;
    ++it;
    EXPECT_EQ(*it, -1);
}

TEST(MathExtraPolygons, CentroidOfOneWindingOnly)
{
    // Listed clockwise with y pointing up. The same points in reverse order give the zero vector,
    // as an empty list does, so callers must keep to this winding.
    const std::vector<glm::vec2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<glm::vec2> reversed(square.rbegin(), square.rend());
    EXPECT_EQ(MathExtra::GetCentroid(square), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(MathExtra::GetCentroid(reversed), glm::vec2(0.0f));
    EXPECT_EQ(MathExtra::GetCentroid({}), glm::vec2(0.0f));
}

TEST(MathExtraPolygons, ContainsPointByCrossings)
{
    // A point inside is separated from the outside by an odd number of edge crossings; an empty
    // polygon has no edges and contains nothing.
    const std::vector<glm::vec2> square{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    EXPECT_TRUE(MathExtra::PolyContainsPoint(square, {1, 1}));
    EXPECT_FALSE(MathExtra::PolyContainsPoint(square, {3, 1}));
    EXPECT_FALSE(MathExtra::PolyContainsPoint({}, {0, 0}));
}

// Two lines, each given by a point (a, b) and a direction (da, db), with the expected answer and
// the expected output point.
struct LineCase {
    const char* name;
    glm::vec3 a, da, b, db;
    bool meets;
    glm::vec3 point;
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, MeetOnlyWhenCoplanarAndNotParallel)
{
    const LineCase& c = GetParam();
    // A value no row expects, so the rows without a meeting point prove that the output is set to
    // zero and not left as it was.
    glm::vec3 out(9.0f);
    EXPECT_EQ(MathExtra::LineToLineIntersection(c.a, c.da, c.b, c.db, out), c.meets);
    EXPECT_EQ(out, c.point);
}

// In the first row the second line climbs from y = -1 at x = 1 and meets the x axis at (1, 0, 0).
// In the last it runs along z at y = 1, one unit from the first line. Directions need not have
// unit length, as the 2 in the parallel row shows.
INSTANTIATE_TEST_SUITE_P(Cases, Lines,
                         ::testing::Values(LineCase{"Crossing", {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {0, 1, 0}, true, {1, 0, 0}},
                                           LineCase{"Parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, false, {0, 0, 0}},
                                           LineCase{"Skew", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, false, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(MathExtraAngles, NearestEquivalentAngle)
{
    // The second angle comes back shifted by whole turns until it is nearest the first: 350 - 360
    // = -10 lies 20 from 10, and 10 + 360 = 370 lies 20 from 350.
    EXPECT_FLOAT_EQ(MathExtra::AnguloMasCercano(10, 350), -10);
    EXPECT_FLOAT_EQ(MathExtra::AnguloMasCercano(350, 10), 370);
    EXPECT_FLOAT_EQ(MathExtra::AnguloMasCercano(90, 100), 100);
}

TEST(MathExtraAngles, BallisticPathWithoutASolutionLogsAndAnswersZero)
{
    platform::engine::LogCapture log;
    // Zero alone does not tell a failure from a result of zero, hence the check of the log.
    EXPECT_EQ(MathExtra::BallisticPath({0, 0, 0}, {1000, 0, 0}, 1.0f), 0.0f);
    EXPECT_TRUE(log.Contains("No Solution"));
}

TEST(MathExtraCurves, ParabolaPeaksAtHalfwayAndSemiParabolaAtAQuarterOfTheHeight)
{
    const glm::vec3 start(0, 0, 0);
    const glm::vec3 end(10, 0, 0);
    // The height of 2 is added in full halfway and has vanished at the end point. The
    // semi-parabola adds 2 / 4 = 0.5 at the same fraction.
    EXPECT_EQ(MathExtra::Parabola(start, end, 2.0f, 0.5f), glm::vec3(5, 2, 0));
    EXPECT_EQ(MathExtra::Parabola(start, end, 2.0f, 1.0f), end);
    EXPECT_EQ(MathExtra::SemiParabola(start, end, 2.0f, 0.5f), glm::vec3(5, 0.5f, 0));
}

TEST(MathExtraCurves, ClosestPointOnASegmentAndTimeFractions)
{
    const glm::vec3 a(0, 0, 0);
    const glm::vec3 b(4, 0, 0);
    // Points projecting before or past the segment are held to its ends; the last one projects to
    // x = 1, inside it.
    EXPECT_EQ(MathExtra::PuntoCercanoEnLinea(a, b, {-3, 1, 0}), a);
    EXPECT_EQ(MathExtra::PuntoCercanoEnLinea(a, b, {9, 1, 0}), b);
    EXPECT_EQ(MathExtra::PuntoCercanoEnLinea(a, b, {1, 5, 0}), glm::vec3(1, 0, 0));
    EXPECT_DOUBLE_EQ(MathExtra::GetTimeLapsedPercentage(100, 200, 150), 0.5);
    // 250 lies past the end at 200, so the share left stops at 0 and does not turn negative.
    EXPECT_DOUBLE_EQ(MathExtra::GetTimeLeftPercentage(100, 200, 250), 0.0);
    // Both results fit 10000 less 100 per unit of height: 1.5 gives 9850, and 1.5 lowered by the
    // base offset 0.5 gives 9900. A lower object gets the higher order.
    EXPECT_EQ(MathExtra::getSortingOrder(1.5f), 9850);
    EXPECT_EQ(MathExtra::getSortingOrderBase({0, 1.5f, 0}, 0.5f), 9900);
}

TEST(MathExtraCurves, PointInAHorizontalPlane)
{
    // The ray falls one unit for each unit it moves along x, so from height 10 it meets the ground
    // at x = 10.
    const platform::engine::Ray ray({0, 10, 0}, {1, -1, 0});
    const platform::engine::Plane ground(glm::vec3(0, 1, 0), 0.0f);
    const glm::vec3 hit = MathExtra::GetPointInPlane(ray, ground);
    EXPECT_NEAR(hit.x, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-4f);
}

TEST(MathExtraAngles, Angle2DIsMeasuredFromTheMainCamerasRightVector)
{
    platform::engine::LogCapture log;
    platform::engine::ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.dataFolder = (std::filesystem::path(::testing::TempDir()) / "utils_math_prefs").string();
    auto app = std::make_unique<platform::engine::Application>(o);
    // Without a main camera the world's x axis serves.
    EXPECT_NEAR(MathExtra::Angle2D(glm::vec3(0, -1, 0)), -90.0f, 1e-3f);
    // With two arguments the direction from the first point to the second is measured, here (0, 1,
    // 0). The angle between the two vectors themselves would be 45.
    EXPECT_NEAR(MathExtra::Angle2D(glm::vec3(1, 0, 0), glm::vec3(1, 1, 0)), 90.0f, 1e-3f);

    platform::engine::GameObject* eye = platform::engine::GameObject::Create("Camera");
    auto* camera = eye->AddComponent<platform::engine::Camera>();
    camera->SetMain(true);
    eye->GetTransform().SetRotation(platform::engine::MathUtil::AngleAxis(90.0f, glm::vec3(0, 0, 1)));
    // Stops the test if the camera is not the main one, since the checks below would then measure
    // from the world's x axis.
    ASSERT_EQ(platform::engine::Camera::main(), camera);
    const glm::vec3 right = eye->GetTransform().right();
    EXPECT_NEAR(MathExtra::Angle2D(right), 0.0f, 1e-2f);
    EXPECT_NEAR(MathExtra::Angle2D(glm::vec3(1, 0, 0)), 90.0f, 1e-2f);
    app.reset();
}

} // namespace
} // namespace kernel
