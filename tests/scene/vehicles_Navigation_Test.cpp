/*
 * Drives trucks over the traffic grid and watches two things: the vehicle's view, for position,
 * rotation and movement, and a state machine that leaves "Idle" when navigation reports an
 * outcome. MoveTo searches for a path first and drives it in later frames, while MoveThrough walks
 * given points at once. Tests start one of them, step frames until the state changes or a bound
 * runs out, and then compare where the truck stands. Pause, resume, teleport and a second order
 * are tested on a walk or search already under way.
 */
#include <string>
#include <vector>

#include "platform/engine/MathUtil.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/walk/UnitWalkController.h"
#include "tests/scene/vehicles_Support.h"

namespace {

// A building's Vehicle point 3 units off the lane from CROSS_009 to CROSS_008.
const glm::vec3 kBuildingPoint{12, 0, 20};
// With the offsets of a road 2 wide, this is the right-hand exit of a crossroad at the origin: x 0
// + 2, z 0 - 1.
const glm::vec3 kStationPoint{2, 0, -1};

class VehicleNavigation : public scenetest::VehicleGrid {
protected:
    // Steps until the machine leaves "Idle" or the bound is reached.
    int RunUntilNotIdle(scene::VehicleController& vehicle, int bound = 1200)
    {
        int frames = 0;
        while (State(vehicle) == "Idle" && frames < bound) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(VehicleNavigation, ATruckDrivesTheRepairedRoadToABuildingsPoint)
{
    scene::VehicleController* truck = MakeVehicle(1, 0, kStationPoint);
    truck->Navigation->MoveTo(kBuildingPoint);
    // The search has not answered yet, so no path may be visible straight after the call.
    EXPECT_TRUE(truck->model().lastCalculatedPath.empty());
    RunUntilNotIdle(*truck);
    EXPECT_EQ(State(*truck), "Completed");
    EXPECT_LT(glm::distance(truck->view()->Position(), kBuildingPoint), 0.01f);
    EXPECT_FALSE(truck->view()->IsMoving());
    EXPECT_EQ(truck->model().targetPoint, kBuildingPoint);
    // Guards the iterator arithmetic below: with fewer than three points, end() - 3 would point
    // before the start.
    ASSERT_GE(truck->model().lastCalculatedPath.size(), 3u);
    // The path does not stop at the nearest road node; the requested point itself is its last
    // entry.
    EXPECT_EQ(truck->model().lastCalculatedPath.back(), kBuildingPoint);
    // The last three points of the way in, in driving order.
    const auto& path = truck->model().lastCalculatedPath;
    EXPECT_EQ(truck->model().LastParkingPath, (std::vector<glm::vec3>(path.end() - 3, path.end())));
}

TEST_F(VehicleNavigation, NoCarAreaFailsThenReportsErrorInALaterFrame)
{
    scene::VehicleController* lost = MakeVehicle(2, 3, kStationPoint);
    lost->Navigation->MoveTo(kBuildingPoint);
    RunUntilNotIdle(*lost);
    // "NAVIGATION_FAILED" alone first: the search's next check comes in a later frame.
    EXPECT_EQ(State(*lost), "Failed");
    // Five frames are allowed for the second event, since only its coming later is promised, not
    // the exact frame.
    for (int i = 0; i < 5 && State(*lost) == "Failed"; ++i) Step();
    EXPECT_EQ(State(*lost), "FailedThenError");
    EXPECT_TRUE(log.Contains("[Debug] Vehicle Truck_2 failed to find path with error: "));
    EXPECT_TRUE(log.Contains("[Debug] Failed to find path to move from (2.00, 0.00, -1.00) to (12.00, 0.00, 20.00)"));
    EXPECT_FALSE(lost->view()->IsMoving());
}

TEST_F(VehicleNavigation, ASecondMoveToDuringTheFirstSearchAloneIsDriven)
{
    scene::VehicleController* truck = MakeVehicle(1, 0, kStationPoint);
    const glm::vec3 other{4, 0, 11};
    truck->Navigation->MoveTo(kBuildingPoint);
    truck->Navigation->MoveTo(other);
    RunUntilNotIdle(*truck);
    EXPECT_EQ(State(*truck), "Completed");
    EXPECT_LT(glm::distance(truck->view()->Position(), other), 0.01f);
    // Arriving once is not enough. The extra frames give a late answer to the first search time to
    // pull the truck away, which must not happen.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(State(*truck), "Completed");
    EXPECT_LT(glm::distance(truck->view()->Position(), other), 0.01f);
    EXPECT_FALSE(log.Contains("Failed to find path to move from"));
}

TEST_F(VehicleNavigation, MoveThroughOnePointStaysFacingAsItWasAndCompletes)
{
    scene::VehicleController* truck = MakeVehicle(1, 0, kStationPoint);
    // A single point gives no leg to face along. A quarter turn is used so that a reset to the
    // default rotation would be noticed.
    const glm::quat facing = platform::engine::MathUtil::Euler(0, 90, 0);
    truck->view()->SetRotation(facing);
    const std::vector<glm::vec3> single{kStationPoint};
    truck->Navigation->MoveThrough(single);
    // Even a walk with no distance to cover counts as moving at first; completion is reported in a
    // later step and not inside the call.
    EXPECT_TRUE(truck->view()->IsMoving());
    Step(2);
    EXPECT_EQ(State(*truck), "Completed");
    EXPECT_EQ(truck->view()->Position(), kStationPoint);
    EXPECT_LT(platform::engine::MathUtil::Angle(truck->view()->Rotation(), facing), 0.01f);
}

TEST_F(VehicleNavigation, MoveThroughFacesTheFirstLegAndTeleportEndsTheWalk)
{
    scene::VehicleController* truck = MakeVehicle(1, 0, {0, 0, 0});
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}};
    truck->Navigation->MoveThrough(path);
    // The truck is turned inside the call, before any step has moved it, so it does not start out
    // sideways.
    EXPECT_LT(platform::engine::MathUtil::Angle(truck->view()->Rotation(), platform::engine::MathUtil::LookRotation({1, 0, 0})),
              0.01f);
    Step(20);
    const glm::quat turned = platform::engine::MathUtil::Euler(0, 180, 0);
    truck->Navigation->Teleport({5, 0, 5}, turned);
    for (int i = 0; i < 200; ++i) Step();
    // Teleport drops the walk without reporting it as completed, so the machine is still "Idle"
    // after far more frames than needed to notice a leftover walk. The target lies off the old
    // path, which would make any further movement visible.
    EXPECT_EQ(State(*truck), "Idle");
    EXPECT_EQ(truck->view()->Position(), glm::vec3(5, 0, 5));
    EXPECT_FALSE(truck->view()->IsMoving());
}

TEST_F(VehicleNavigation, PauseHoldsTheVehicleAndResumeFinishesTheSameWalk)
{
    scene::VehicleController* truck = MakeVehicle(1, 0, {0, 0, 0});
    const std::vector<glm::vec3> path{{0, 0, 0}, {6, 0, 0}};
    truck->Navigation->MoveThrough(path);
    Step(30);
    truck->Navigation->Pause();
    EXPECT_FALSE(truck->view()->IsMoving());
    Step(2);
    // Read a little after the pause, so the comparison is about the vehicle staying put and not
    // about the moment it stops.
    const glm::vec3 held = truck->view()->Position();
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(truck->view()->Position(), held);
    // A pause is not an outcome: no event is sent, and the walk stays open for Resume to finish at
    // its original end.
    EXPECT_EQ(State(*truck), "Idle");
    truck->Navigation->Resume();
    EXPECT_TRUE(truck->view()->IsMoving());
    RunUntilNotIdle(*truck, 200);
    EXPECT_EQ(State(*truck), "Completed");
    EXPECT_LT(glm::distance(truck->view()->Position(), glm::vec3(6, 0, 0)), 0.01f);
}

TEST_F(VehicleNavigation, OnACurveOnlyWhileTheWalkerRoundsACorner)
{
    scene::VehicleController* truck = MakeVehicle(1, 0, {0, 0, 0});
    EXPECT_FALSE(truck->Navigation->IsOnCurve());
    // Two legs of 10 units with a right angle between them, so there is one corner, far from both
    // ends.
    const std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    truck->Navigation->MoveThrough(path);
    int curveFrames = 0;
    int straightFrames = 0;
    for (int i = 0; i < 400 && State(*truck) == "Idle"; ++i) {
        Step();
        const glm::vec3 at = truck->view()->Position();
        const bool nearCorner = glm::distance(at, glm::vec3(0, 0, 10)) < 1.5f;
        if (truck->Navigation->IsOnCurve()) {
            ++curveFrames;
            EXPECT_TRUE(nearCorner) << "frame " << i;
        } else {
            ++straightFrames;
        }
    }
    // Guards against a test that passes for nothing: if the curve flag never came on, the check
    // near the corner would never run.
    EXPECT_GT(curveFrames, 0);
    EXPECT_GT(straightFrames, curveFrames);
}

TEST(VehicleLook, ADirectionTooShortKeepsTheRotation)
{
    const glm::quat current = platform::engine::MathUtil::Euler(0, 45, 0);
    // Compared exactly, because the given rotation must come back untouched. Besides zero, a
    // length of 1e-7 also counts as too short to yield a reliable direction.
    EXPECT_EQ(scene::VehicleNavigationSubController::LookAlong(glm::vec3(0.0f), current), current);
    EXPECT_EQ(scene::VehicleNavigationSubController::LookAlong({0, 0, 1e-7f}, current), current);
}

} // namespace
