/*
 * Loads the first district on top of the vehicle grid, points the traffic at that district's car
 * roads and drives one truck between the station and the buildings. Each leg restarts the truck's
 * state machine, orders the move and steps frames until the machine leaves Idle. A leg counts only
 * if the machine completed and the truck stands on the target.
 */
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "scene/points/PointView.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/points/ePointType.h"
#include "tests/scene/vehicles_Support.h"

namespace {

// District 1's roads as the game loads them: a truck from the station's first Vehicle point
// reaches every building's Vehicle point by the repaired car path, and drives back.
class DistrictRoads : public scenetest::VehicleGrid {
protected:
    void SetUp() override
    {
        VehicleGrid::SetUp();
        app->Scenes().LoadScene("District_01", platform::engine::LoadSceneMode::Additive);
        Step(2);
        traffic->cars = platform::engine::GameObject::Find("District_01/D01_CARS")
                            ->GetComponent<scene::traffic::TrafficAreaController>();
    }
    std::vector<glm::vec3> VehiclePoints(const std::string& under)
    {
        std::vector<glm::vec3> out;
        auto* root = platform::engine::GameObject::Find(under);
        for (auto* p : root->GetComponentsInChildren<scene::PointView>())
            if (p->PointType() == static_cast<int32_t>(scene::ePointType::Vehicle)) out.push_back(p->Position());
        return out;
    }
    bool DriveTo(scene::VehicleController& truck, const glm::vec3& to)
    {
        // After a finished leg the machine rests in Completed. Without the restart the wait below
        // would end before the first frame, with the truck still at its last stop.
        dynamic_cast<kernel::Fsm*>(truck.Fsm())->Machine()->Stop();
        dynamic_cast<kernel::Fsm*>(truck.Fsm())->Machine()->Start();
        truck.Navigation->MoveTo(to);
        // The limit of 6000 frames turns an endless drive into a failed one. Leaving Idle for a
        // state other than Completed also ends the wait, and the next line then returns false.
        for (int i = 0; i < 6000 && State(truck) == "Idle"; ++i) Step();
        return State(truck) == "Completed" && glm::distance(truck.view()->Position(), to) < 0.01f;
    }
};

TEST_F(DistrictRoads, ATruckReachesEveryBuildingsVehiclePointFromTheStationAndBack)
{
    // SetUp stores the lookup's result without checking it, so the test stops here if the object
    // has no traffic area.
    ASSERT_NE(traffic->cars, nullptr);
    const std::vector<glm::vec3> home = VehiclePoints("District_01/D01_STATION");
    ASSERT_FALSE(home.empty());
    scene::VehicleController* truck = MakeVehicle(1, 0, home.front());
    truck->view()->SetSpeed(40.0f);
    int buildings = 0;
    for (const char* square : {"District_01/d1_s01", "District_01/d1_s02"}) {
        for (const glm::vec3& point : VehiclePoints(square)) {
            ++buildings;
            EXPECT_TRUE(DriveTo(*truck, point)) << "to (" << point.x << ", " << point.z << ")";
            EXPECT_TRUE(DriveTo(*truck, home.front())) << "back from (" << point.x << ", " << point.z << ")";
        }
    }
    // Guards against a pass with nothing driven: if the searches found no points, the loops above
    // would check nothing.
    EXPECT_GE(buildings, 5);
}

} // namespace
