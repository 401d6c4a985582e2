/*
 * Checks how a vehicle's path is searched and cleaned up, on hand-written points and on routes
 * across a small road grid. The first two tests call the static simplifier directly; the later
 * ones go through the traffic sub-controller of a vehicle that the fixture makes in district 0.
 * The repair methods edit the path they are given in place, so tests keep a copy where they expect
 * no change. A search is a routine, and a helper steps frames until it has finished. Several tests
 * also look for a logged line, because it tells which branch ran.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/CrossroadNodes.h"
#include "scene/vehicles/VehicleTrafficSubController.h"
#include "tests/scene/vehicles_Support.h"

using scene::VehicleTrafficSubController;
using Path = std::vector<glm::vec3>;

namespace {

// Compares two paths point by point, with eps as the tolerance on each axis; the text in what
// names the case in a failure message.
void ExpectPath(const Path& actual, const Path& expected, const std::string& what, float eps = 1e-4f)
{
    // ASSERT_EQ leaves this helper when the lengths differ, so the loop cannot index past the
    // shorter path. The calling test still goes on to its next case.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, eps) << what << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, eps) << what << " point " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, eps) << what << " point " << i;
    }
}

TEST(VehiclePathRepair, SimplifyDropsStraightFoldedAndRepeatedPoints)
{
    // A middle point goes when the path runs straight through it or doubles back at it, and stays
    // at a right angle. Of two points 0.005 apart the later one is dropped, so the corner at (5,
    // 0, 0) keeps its exact place.
    struct Case {
        const char* what;
        Path path;
        Path expected;
    } cases[] = {
        {"straight on", {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}, {{0, 0, 0}, {0, 0, 10}}},
        {"folds back", {{0, 0, 0}, {0, 0, 10}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}},
        {"a repeated point", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0.005f}, {5, 0, 8}}, {{0, 0, 0}, {5, 0, 0}, {5, 0, 8}}},
        {"a right angle stays", {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}, {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}},
        {"two points", {{0, 0, 0}, {0, 0, 5}}, {{0, 0, 0}, {0, 0, 5}}},
    };
    for (Case& c : cases) {
        VehicleTrafficSubController::SimplifyPath(c.path);
        ExpectPath(c.path, c.expected, c.what);
    }
}

// Calling SimplifyPathIteration until it reports no further change gives the reference answer,
// which the single call to SimplifyPath must match.
TEST(VehiclePathRepair, OnePassDropsTheSamePointsAsRepeatedScansFromTheEnd)
{
    // The fixed seed gives the same paths on each run, so a failing trial number can be
    // reproduced.
    platform::engine::Random random(9);
    // The last trials are long roads, where a removal can undo a long run of kept points.
    for (int trial = 0; trial < 220; ++trial) {
        Path path;
        glm::vec3 at(0.0f);
        const int n = trial < 200 ? random.Range(1, 30) : random.Range(100, 400);
        for (int i = 0; i < n; ++i) {
            // Mostly straight runs and right angles, some folds and repeats.
            const int kind = random.Range(0, 6);
            // A step of 0.004 is shorter than the gap treated as a repeat in the table above, a
            // step of -3 after one of +4 folds back, and a step along x after one along z makes a
            // right angle.
            const glm::vec3 step = kind == 0 ? glm::vec3(0, 0, 0.004f) : kind == 1 ? glm::vec3(0, 0, -3) :
                                   kind < 4 ? glm::vec3(0, 0, 4) : glm::vec3(4, 0, 0);
            at += step;
            path.push_back(at);
        }
        Path repeated = path;
        while (VehicleTrafficSubController::SimplifyPathIteration(repeated)) {
        }
        VehicleTrafficSubController::SimplifyPath(path);
        // A tolerance of 0 fits here because simplifying drops points but does not move the ones
        // it keeps.
        ExpectPath(path, repeated, "trial " + std::to_string(trial), 0.0f);
    }
}

class VehicleRepair : public scenetest::VehicleGrid {
protected:
    // The vehicle's Traffic member owns the object, so this pointer must be cleared when a test
    // resets that member.
    VehicleTrafficSubController* traffic_ = nullptr;
    void SetUp() override
    {
        // The base comes first: MakeVehicle needs the container, traffic areas and graph folder
        // that it prepares.
        VehicleGrid::SetUp();
        traffic_ = MakeVehicle(1)->Traffic.get();
    }
    scene::traffic::Crossroad* Crossroad(const std::string& name)
    {
        return traffic->cars->FindCrossroad(name);
    }
};

// The outer legs run in opposite directions and the leg between them is compared with the limit of
// 4. A leg of 1 is below it, so the turn moves back to the z of the last point, 5, and one corner
// at (0, 0, 5) remains. A leg of exactly 4 is left alone. The plain corner also has a leg of 1,
// but its path goes on along x instead of turning back, so it stays.
TEST_F(VehicleRepair, AUTurnAboutAShortBlockBecomesOneCorner)
{
    struct Case {
        const char* what;
        Path path;
        Path expected;
    } cases[] = {
        {"shorter than twice the road width", {{0, 0, 0}, {0, 0, 10}, {1, 0, 10}, {1, 0, 5}}, {{0, 0, 0}, {0, 0, 5}, {1, 0, 5}}},
        {"exactly twice the road width", {{0, 0, 0}, {0, 0, 10}, {4, 0, 10}, {4, 0, 5}},
         {{0, 0, 0}, {0, 0, 10}, {4, 0, 10}, {4, 0, 5}}},
        {"a plain corner", {{0, 0, 0}, {0, 0, 10}, {1, 0, 10}, {6, 0, 10}}, {{0, 0, 0}, {0, 0, 10}, {1, 0, 10}, {6, 0, 10}}},
    };
    for (Case& c : cases) {
        traffic_->AvoidUnecessaryTurns(c.path, 4.0f);
        ExpectPath(c.path, c.expected, c.what);
    }
}

// The corner at z = 10 is moved along the road by the curve width of 2.8. For the end ahead it
// moves on to 12.8, and the vehicle comes back to z = 12; for the sharp turns it moves back to
// 7.2, and the vehicle arrives going forward. When the end is only 2 to the side, less than the
// width, the third point lies halfway between 7.2 and 10, at 8.6.
TEST_F(VehicleRepair, ParksWithATurnOfTheCurveWidth)
{
    struct Case {
        const char* what;
        glm::vec3 end;
        Path expected;
        const char* side;
    } cases[] = {
        {"ahead on the left", {-3, 0, 12}, {{0, 0, 0}, {0, 0, 12.8f}, {-3, 0, 12.8f}, {-3, 0, 12}}, "Final point is on left side"},
        {"sharp right, farther than the width", {5, 0, 10}, {{0, 0, 0}, {0, 0, 7.2f}, {5, 0, 7.2f}, {5, 0, 10}},
         "Final point is on right side"},
        {"sharp right, within the width", {2, 0, 10}, {{0, 0, 0}, {0, 0, 7.2f}, {2, 0, 8.6f}, {2, 0, 10}},
         "Final point is on right side"},
    };
    for (const Case& c : cases) {
        // Two cases expect the same side, so a line left over from the earlier one would satisfy
        // the later check.
        log.Clear();
        Path path{{0, 0, 0}, {0, 0, 10}, c.end};
        traffic_->AdjustToParkProperly(path, 2.8f);
        ExpectPath(path, c.expected, c.what);
        EXPECT_TRUE(log.Contains(std::string("[Debug] ") + c.side)) << c.what;
    }
}

TEST_F(VehicleRepair, AnAngledStartPullsOutAlongTheNearestInLane)
{
    // (3, 0, 1) lies on the lane from CROSS_002 into CROSS_001, which runs along -x.
    const glm::vec3 p1{3, 0, 1};
    const glm::vec3 p2{3, 0, -3};
    // Places the start 5 away from p1, with the leg to p1 turned off the -x lane by the given
    // angle. At 10 degrees the start is about (7.92, 0, 0.13).
    auto startAt = [&](float degreesOff) {
        const float r = glm::radians(degreesOff);
        return p1 - glm::vec3(-std::cos(r), 0, std::sin(r)) * 5.0f;
    };
    // At 1.5 degrees the start counts as lined up with the lane, and the path must come back point
    // for point.
    Path straight{startAt(1.5f), p1, p2};
    const Path before = straight;
    traffic_->AdjustToUnparkProperly(straight, 2.8f);
    ExpectPath(straight, before, "1.5 degrees off");

    const glm::vec3 p0 = startAt(10.0f);
    Path angled{p0, p1, p2};
    traffic_->AdjustToUnparkProperly(angled, 2.8f);
    // The second leg's line through the start meets the lane at (p0.x, 0, 1).
    ExpectPath(angled, {p0, {p0.x - 2.8f, 0, 1}, p1, p2}, "10 degrees off");
    EXPECT_TRUE(log.Contains("[Debug] Detected angled start."));
}

// The two repairs differ in what they do with the turning node: the corner fix keeps inLeft and
// adds an inner node after it, while the offroad fix puts an inner node in place of outRight.
TEST_F(VehicleRepair, TheFinalCrossroadIsEnteredByItsRingAndLeftOnTheRoad)
{
    const scene::traffic::Crossroad* cross = Crossroad("CROSS_005");
    const scene::traffic::CrossroadNodes& nodes = *cross->nodes;
    const glm::vec3 end{7, 0, 3};

    Path cutting{nodes.inLeft->position - glm::vec3(6, 0, 0), nodes.inLeft->position, end};
    traffic_->AvoidFinalCuttingCorner(cutting, cross);
    ExpectPath(cutting,
               {nodes.inLeft->position - glm::vec3(6, 0, 0), nodes.inLeft->position, nodes.innerBottomLeft->position, end},
               "cutting the corner");
    // The expected text must match the logged message letter for letter, including its spelling.
    EXPECT_TRUE(log.Contains("[Debug] Detected cutting corners at the end of the path. Trygin to fix it."));

    Path offroad{nodes.outRight->position - glm::vec3(3, 0, 0), nodes.outRight->position, end};
    traffic_->AvoidFinalOffroadCurve(offroad, cross);
    ExpectPath(offroad, {nodes.outRight->position - glm::vec3(3, 0, 0), nodes.innerBottomRight->position, end},
               "leaving the road");
    EXPECT_TRUE(log.Contains("[Debug] Detected path going out of road at the end. Trying to fix it."));

    // Elsewhere on the ring nothing is changed.
    Path elsewhere{{0, 0, 7}, {5, 0, 7}, end};
    const Path before = elsewhere;
    // Both repairs run on the same path in turn, so the one comparison below covers them together.
    traffic_->AvoidFinalCuttingCorner(elsewhere, cross);
    traffic_->AvoidFinalOffroadCurve(elsewhere, cross);
    ExpectPath(elsewhere, before, "no node at the turn");
}

// With one point or none there is no leg to work on; ProcessPath must return without adding the
// building's position or reading past the end.
TEST_F(VehicleRepair, PathsTooShortToRepairComeBackUnchanged)
{
    Path one{{3, 0, 1}};
    traffic_->ProcessPath(one, {12, 0, 20}, traffic->cars);
    ExpectPath(one, {{3, 0, 1}}, "one point");
    Path none;
    traffic_->ProcessPath(none, {12, 0, 20}, traffic->cars);
    EXPECT_TRUE(none.empty());
}

// A child routine run to its end on a host of its own.
scene::PathSearch Search(scenetest::VehicleGrid& grid, VehicleTrafficSubController& traffic, const glm::vec3& from,
                         const glm::vec3& to, const std::function<void()>& step)
{
    // The routine fills this through a reference while the frames below are stepped, and it is
    // returned once the loop ends.
    scene::PathSearch result;
    bool done = false;
    auto* host = platform::engine::GameObject::Create("SearchHost")->AddComponent<scenetest::TestWalker>();
    host->StartRoutine([&]() -> platform::engine::Routine {
        co_await traffic.FindPath(from, to, result);
        done = true;
    });
    // The limit of 30 frames turns a search that does not finish into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 30 && !done; ++frame) step();
    EXPECT_TRUE(done);
    (void)grid;
    return result;
}

// A start 0.005 from the node counts as being on it, so the path begins at a point other than the
// start. At 0.02 the start itself becomes the first point. The building is the last point in both
// cases.
TEST_F(VehicleRepair, TheStartIsAddedOnlyWhenTheSearchBeginsElsewhere)
{
    const glm::vec3 node = Crossroad("CROSS_001")->nodes->outRight->position;
    const glm::vec3 building{12, 0, 20};
    struct Case {
        float offset;
        bool inserted;
    } cases[] = {{0.005f, false}, {0.02f, true}};
    for (const Case& c : cases) {
        const glm::vec3 start = node + glm::vec3(c.offset, 0, 0);
        scene::PathSearch found = Search(*this, *traffic_, start, building, [this] { Step(); });
        // The result and the length are asserted first because front and back must not be called
        // on an empty path.
        ASSERT_EQ(found.result, scene::ePathSearchResult::Found) << c.offset;
        ASSERT_GE(found.path.size(), 3u);
        EXPECT_EQ(found.path.front() == start, c.inserted) << c.offset;
        EXPECT_EQ(found.path.back(), building) << c.offset;
    }
    EXPECT_TRUE(log.Contains("[Debug] Searching path using mask " + std::to_string(traffic->cars->Mask())));
}

TEST_F(VehicleRepair, RepeatedSearchesGiveTheSamePathWhateverBuffersTheyReuse)
{
    const glm::vec3 start = Crossroad("CROSS_001")->nodes->outRight->position + glm::vec3(0.02f, 0, 0);
    const glm::vec3 building{12, 0, 20};
    scene::PathSearch first = Search(*this, *traffic_, start, building, [this] { Step(); });
    ASSERT_EQ(first.result, scene::ePathSearchResult::Found);
    for (int i = 0; i < 3; ++i) {
        {
            // A dropped search gives its buffer back, longer or shorter than the next answer.
            scene::PathSearch dropped;
            // The lengths are 1, 21 and 41. The filler point lies at -7 on each axis, so anything
            // left over in a reused buffer would show up as a difference from the first path. The
            // inner scope destroys this search before the next one starts.
            dropped.path.assign(static_cast<size_t>(i * 20 + 1), glm::vec3(-7.0f));
        }
        scene::PathSearch again = Search(*this, *traffic_, start, building, [this] { Step(); });
        EXPECT_EQ(again.result, scene::ePathSearchResult::Found) << i;
        EXPECT_TRUE(again.path == first.path) << i;
    }
    scene::PathSearch moved;
    moved.path.assign(4, glm::vec3(1.0f));
    // The target already holds four points, which the move must replace. This comes last because
    // it empties the path that the loop compares against.
    moved = std::move(first);
    EXPECT_EQ(moved.result, scene::ePathSearchResult::Found);
    EXPECT_EQ(moved.path.back(), building);
    EXPECT_TRUE(first.path.empty()) << "a moved-from search holds no points";
}

// The settings return null for district 3, so this vehicle has no car area. The search must still
// finish, with NotFound and an empty path, and log the mask as 0.
TEST_F(VehicleRepair, NoCarAreaSearchesWithMaskZeroAndFindsNothing)
{
    VehicleTrafficSubController* elsewhere = MakeVehicle(2, 3)->Traffic.get();
    scene::PathSearch found = Search(*this, *elsewhere, {2, 0, -1}, {12, 0, 20}, [this] { Step(); });
    EXPECT_EQ(found.result, scene::ePathSearchResult::NotFound);
    EXPECT_TRUE(found.path.empty());
    EXPECT_TRUE(log.Contains("[Debug] Searching path using mask 0"));
    // Coordinates are logged with two decimals, and the wording is matched as it stands in the
    // message.
    EXPECT_TRUE(log.Contains("[Debug] Uanble to find path to get from (2.00, 0.00, -1.00) to (12.00, 0.00, 20.00)"));
}

} // namespace

namespace {

TEST_F(VehicleRepair, AnAreaFilesItsCrossroadsOnceForAllItsCarsAndAnewWhenTheyChange)
{
    scene::traffic::TrafficAreaController& area = *traffic->cars;
    // Filed as the fixture's car was made, before any search.
    ASSERT_NE(area.vehicleCells, nullptr);
    // Kept as a bare address to compare with, so the test itself does not keep the filing alive.
    const void* filed = area.vehicleCells.get();
    // That car's search goes with its trip: no car holds the filing now.
    scene::VehicleController* vehicle = traffic_->vehicle();
    vehicle->Traffic.reset();
    // Resetting Traffic destroyed the object this pointed to.
    traffic_ = nullptr;
    struct Case {
        glm::vec3 point;
        const char* closest;
    } cases[] = {{{7, 0, 9}, "CROSS_005"}, {{-1, 0, 1}, "CROSS_001"}, {{17, 0, 15}, "CROSS_009"}};
    for (const Case& c : cases) {
        // Each trip's car comes after the last one has gone.
        VehicleTrafficSubController car(vehicle);
        // The car is constructed directly and not through the container, so the settings have to
        // be handed over here.
        car.SetTrafficSettings(traffic);
        EXPECT_EQ(car.FindClosestCrossroad(c.point), Crossroad(c.closest)) << c.closest;
        EXPECT_EQ(area.vehicleCells.get(), filed) << c.closest;
    }
    // Adding a crossroad must make the old filing stale. The next car has to find the new one near
    // (40, 0, 40) and still find CROSS_005 where it was.
    scene::traffic::Crossroad* added = area.CreateCrossroad();
    added->transform()->SetPosition({40, 0, 40});
    VehicleTrafficSubController car(vehicle);
    car.SetTrafficSettings(traffic);
    EXPECT_EQ(car.FindClosestCrossroad({38, 0, 41}), added);
    EXPECT_EQ(car.FindClosestCrossroad({7, 0, 9}), Crossroad("CROSS_005"));
}

} // namespace
