/*
 * Runs the vehicle actions inside a real state machine and checks where the truck ends up. The
 * fixture writes a graph with one state per action variant, builds a truck template that uses it,
 * and lets the vehicles system create the truck. A test fills the graph variables, sends an event
 * through Go, steps time if the action needs it, and then reads the state name and the pose of the
 * view. The event must come after the variables, since several actions finish during the send
 * itself.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/MathUtil.h"
#include "scene/PointsGameInstaller.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "tests/scene/vehicles_Support.h"

using platform::engine::GameObject;
using platform::engine::MathUtil;
using scene::eVehicleType;

namespace {

// A truck of the vehicles system whose machine waits in "Wait" and runs one vehicle action per state.
class VehicleActions : public scenetest::VehicleGrid {
protected:
    std::shared_ptr<scene::IVehiclesSystem> system;
    std::shared_ptr<scene::VehicleController> truck;

    // Prepares all that creating a truck needs: the graph file, an inactive template object
    // carrying the components, and settings with a single setup, for the Truck type. The settings
    // and the pool are bound after both installers have run.
    void Install(platform::di::Container& c) override
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before SetGraph names the graph. Action states leave by FINISHED, YES or NO,
        // and the three end states go back to Wait on RESET. NearEachFrame has no noEvent, so it
        // stays put while the target is far.
        std::ofstream(std::filesystem::path(graphs.path()) / "ActionProbe.json") << R"({"startState": "Wait",
          "variables": [{"name": "ID", "type": "int", "value": -1}, {"name": "DistrictIndex", "type": "int"},
                        {"name": "Rotation", "type": "quaternion"}, {"name": "Position", "type": "vector3"}],
          "states": [
            {"name": "Wait", "transitions": {"ROTATE": "Rotate", "NEAR": "Near", "BOTH": "TeleportBoth",
              "POSITION": "TeleportPosition", "ROTATION": "TeleportRotation", "NEITHER": "TeleportNeither",
              "UNPARK": "Unpark", "NEAR_EACH": "NearEachFrame"}},
            {"name": "Rotate", "actions": [{"type": "RotateVehicle", "params": {"id": {"var": "ID"}, "rotation": {"var": "Rotation"}}}],
             "transitions": {"FINISHED": "Done"}},
            {"name": "Near", "actions": [{"type": "IsTargetNear", "params": {"id": {"var": "ID"}, "targetPosition": {"var": "Position"},
               "yesEvent": "YES", "noEvent": "NO"}}], "transitions": {"YES": "Yes", "NO": "No"}},
            {"name": "NearEachFrame", "actions": [{"type": "IsTargetNear", "params": {"id": {"var": "ID"}, "targetPosition": {"var": "Position"},
               "checkEachFrame": true, "yesEvent": "YES"}}], "transitions": {"YES": "Yes"}},
            {"name": "TeleportBoth", "actions": [{"type": "TeleportVehicle", "params": {"id": {"var": "ID"},
               "position": {"var": "Position"}, "rotation": {"var": "Rotation"}}}], "transitions": {"FINISHED": "Done"}},
            {"name": "TeleportPosition", "actions": [{"type": "TeleportVehicle", "params": {"id": {"var": "ID"},
               "position": {"var": "Position"}}}], "transitions": {"FINISHED": "Done"}},
            {"name": "TeleportRotation", "actions": [{"type": "TeleportVehicle", "params": {"id": {"var": "ID"},
               "rotation": {"var": "Rotation"}}}], "transitions": {"FINISHED": "Done"}},
            {"name": "TeleportNeither", "actions": [{"type": "TeleportVehicle", "params": {"id": {"var": "ID"}}}],
             "transitions": {"FINISHED": "Done"}},
            {"name": "Unpark", "actions": [{"type": "Unpark", "params": {"id": {"var": "ID"}}}], "transitions": {"FINISHED": "Done"}},
            {"name": "Done", "transitions": {"RESET": "Wait"}},
            {"name": "Yes", "transitions": {"RESET": "Wait"}},
            {"name": "No", "transitions": {"RESET": "Wait"}}]})";
        auto* prefab = GameObject::Create("TruckTemplate");
        prefab->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = prefab->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph("ActionProbe");
        prefab->AddComponent<kernel::Fsm>();
        // At 180 degrees per second a quarter turn takes 0.5 s; the step counts in the rotation
        // test depend on this.
        prefab->AddComponent<scene::VehicleView>()->_rotationSpeed = 180.0f;
        prefab->SetActive(false);
        auto settings = std::make_shared<scene::VehiclesSettings>();
        scene::VehicleSetup setup;
        setup.type = eVehicleType::Truck;
        setup.prefab.root = prefab;
        settings->_vehicles.push_back(setup);
        c.Install<scene::PointsGameInstaller>();
        c.Install<scene::VehiclesModuleInstaller>();
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(settings));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
    }
    void SetUp() override
    {
        // The base goes first, because it provides the container that the next line resolves from.
        VehicleGrid::SetUp();
        system = container->Resolve<scene::IVehiclesSystem>();
        system->Initialize();
        truck = system->Create<scene::VehicleController>(eVehicleType::Truck);
        // A fatal failure here leaves SetUp and skips the test body, so the null truck is not used
        // below.
        ASSERT_NE(truck, nullptr);
        // Hands the machine over for stepping at 1/60 s, which lets the tests count time in steps:
        // 27 steps are 0.45 s.
        ticked.emplace_back(truck->Fsm(), 1.0f / 60.0f);
    }
    // Releases in reverse order of use: the list entry that refers to the truck's machine, then
    // the truck, then the system, and the base last.
    void TearDown() override
    {
        ticked.clear();
        truck.reset();
        system->Dispose();
        VehicleGrid::TearDown();
    }
    // Starts an action from any end state. RESET leads from Done, Yes or No back to Wait, the one
    // state that knows the action events. The action states have no RESET transition, so a
    // previous action must have finished before this is called again.
    void Go(const std::string& event)
    {
        truck->Fsm()->SendEvent("RESET");
        truck->Fsm()->SendEvent(event);
    }
    float Yaw() const
    {
        // Turns the forward axis and measures its angle about the vertical. The result lies
        // between -180 and 180, so a heading of 350 degrees reads as -10.
        const glm::vec3 f = truck->view()->Rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(VehicleActions, RotateTurnsAtTheViewsSpeedTheShortestWay)
{
    truck->view()->SetRotation(MathUtil::Euler(0, 0, 0));
    truck->Fsm()->SetQuaternion("Rotation", MathUtil::Euler(0, 90, 0));
    Go("ROTATE");
    // At 180 degrees per second, 0.45 s covers 81 of the 90 degrees, so the turn is still running;
    // at 0.55 s it would have covered 99 and must be over.
    Step(27);  // 0.45 s
    EXPECT_EQ(State(*truck), "Rotate");
    Step(6);  // 0.55 s
    EXPECT_EQ(State(*truck), "Done");
    EXPECT_NEAR(Yaw(), 90.0f, 0.01f);

    // 350 to 10 degrees goes through 0: never past 10 nor below 350 on the way.
    truck->view()->SetRotation(MathUtil::Euler(0, 350, 0));
    truck->Fsm()->SetQuaternion("Rotation", MathUtil::Euler(0, 10, 0));
    Go("ROTATE");
    // The short way is 20 degrees at 3 per step, about seven steps. The bound of 20 ends the loop
    // if the turn never finishes, and the state check after it then fails.
    for (int i = 0; i < 20 && State(*truck) == "Rotate"; ++i) {
        Step();
        EXPECT_LE(std::abs(Yaw()), 10.01f) << i;
    }
    EXPECT_EQ(State(*truck), "Done");
    EXPECT_NEAR(Yaw(), 10.0f, 0.01f);
}

TEST_F(VehicleActions, ARotationSpeedOfZeroTurnsAtOnceWithAWarning)
{
    truck->view()->SetRotation(MathUtil::Euler(0, 0, 0));
    // A turn lasts its angle divided by the speed, so a speed of zero gives no usable duration.
    // The action must then set the final rotation by itself and still finish.
    dynamic_cast<scene::VehicleView*>(truck->view())->_rotationSpeed = 0.0f;
    truck->Fsm()->SetQuaternion("Rotation", MathUtil::Euler(0, 90, 0));
    Go("ROTATE");
    Step();
    EXPECT_EQ(State(*truck), "Done");
    EXPECT_NEAR(Yaw(), 90.0f, 0.01f);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "cannot time a turn"));
}

TEST_F(VehicleActions, ATargetIsNearOnlyBelowTheCheckDistance)
{
    truck->view()->SetPosition({0, 0, 0});
    struct Case {
        float distance;
        // The limit itself counts as far: 1.99 is near, 2.0 is not.
        const char* state;
    } cases[] = {{1.99f, "Yes"}, {2.0f, "No"}};
    for (const Case& c : cases) {
        truck->Fsm()->SetVector3("Position", {c.distance, 0, 0});
        Go("NEAR");
        // Read without a step in between, so the check must run as the state is entered.
        EXPECT_EQ(State(*truck), c.state) << c.distance;
    }
    // Checked every frame, the event comes once the vehicle is near.
    truck->Fsm()->SetVector3("Position", {5, 0, 0});
    // The truck still stands at the origin, 5 units away, and three steps leave the state
    // unchanged. Moved to x = 4 it is 1 unit away, and the next step sends YES.
    Go("NEAR_EACH");
    Step(3);
    EXPECT_EQ(State(*truck), "NearEachFrame");
    truck->view()->SetPosition({4, 0, 0});
    Step();
    EXPECT_EQ(State(*truck), "Yes");
}

TEST_F(VehicleActions, TeleportKeepsWhatIsLeftUnset)
{
    const glm::vec3 start{1, 0, 1};
    const glm::quat facing = MathUtil::Euler(0, 45, 0);
    const glm::vec3 there{7, 0, 3};
    const glm::quat turned = MathUtil::Euler(0, 180, 0);
    struct Case {
        const char* event;
        glm::vec3 position;
        glm::quat rotation;
    } cases[] = {{"BOTH", there, turned}, {"POSITION", there, facing}, {"ROTATION", start, turned}, {"NEITHER", start, facing}};
    // Both variables are filled in every case, and the entered state decides which of them the
    // action is given. For NEITHER they hold the new pose, yet the truck must stay at the start,
    // facing 45 degrees.
    for (const Case& c : cases) {
        truck->view()->SetPosition(start);
        truck->view()->SetRotation(facing);
        truck->Fsm()->SetVector3("Position", there);
        truck->Fsm()->SetQuaternion("Rotation", turned);
        Go(c.event);
        EXPECT_EQ(State(*truck), "Done") << c.event;
        EXPECT_EQ(truck->view()->Position(), c.position) << c.event;
        EXPECT_LT(MathUtil::Angle(truck->view()->Rotation(), c.rotation), 0.01f) << c.event;
    }
}

TEST_F(VehicleActions, UnparkDrivesTheWayInBackwardsAndASecondOneTheFirstOrder)
{
    const glm::vec3 a{0, 0, 0}, b{0, 0, 5}, c{3, 0, 8};
    // The path is stored in driving order, so its last point is where the truck stands now.
    truck->model().LastParkingPath = {a, b, c};
    truck->view()->SetPosition(c);
    Go("UNPARK");
    for (int i = 0; i < 60 && State(*truck) == "Unpark"; ++i) Step();
    EXPECT_EQ(State(*truck), "Done");
    EXPECT_LT(glm::distance(truck->view()->Position(), a), 0.01f);
    // The path is turned round once driven, so it again ends where the truck stands. That is why
    // the second Unpark leads from a back to c.
    EXPECT_EQ(truck->model().LastParkingPath, (std::vector<glm::vec3>{c, b, a}));
    Go("UNPARK");
    for (int i = 0; i < 60 && State(*truck) == "Unpark"; ++i) Step();
    EXPECT_LT(glm::distance(truck->view()->Position(), c), 0.01f);

    // Fewer than two points: nothing to drive.
    truck->model().LastParkingPath = {a};
    // Done is reached within the send, without a single step.
    Go("UNPARK");
    EXPECT_EQ(State(*truck), "Done");
}

} // namespace
