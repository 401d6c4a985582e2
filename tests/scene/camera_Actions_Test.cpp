/*
 * Checks the camera actions of the flowcharts by the calls they make on the camera service. The
 * fixture binds a camera that records each lock, unlock and zoom as a line of text, together with
 * fake buildings and units, into a container. Run builds a small graph around one action, injects
 * that container into it and starts it. Since no time is stepped, reaching "Done" shows that the
 * action finished within Start.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "scene/ICameraService.h"
#include "scene/PointsGameInstaller.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitModel.h"
#include "scene/vehicles/VehicleView.h"
#include "scene_Support.h"
#include "city_Fakes.h"

namespace {

using platform::engine::GameObject;

// A camera that writes down what it is asked, by the names of the objects involved.
class TracingCamera final : public scene::ICameraService {
public:
    std::vector<std::string> lines;
    // The factor an action should store as the previous one. It differs from the -1 that the graph
    // variable starts with, so a store that did not happen shows up.
    float zoom = 0.25f;
    float ZoomFactor() const override { return zoom; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    // The fmt library prints the shortest form of a float, so 0.8 and 2.0 come out as "zoom 0.8
    // 2"; the expected lines are written to match.
    void ZoomTo(float factor, float duration) override { lines.push_back(fmt::format("zoom {} {}", factor, duration)); }
    void Lock() override { lines.push_back("lock"); }
    // Null is a valid argument and is recorded as "none", so that locking on nothing can be told
    // apart from no call at all.
    void LockOnElement(GameObject* element) override
    {
        lines.push_back("lock on " + (element ? element->name() : std::string("none")));
    }
    void Unlock() override { lines.push_back("unlock"); }
    // This call and RefreshLimits leave no line, so a test that expects an empty list says nothing
    // about them.
    void FocusOnPoint(const glm::vec3&) override {}
    void RefreshLimits(int) override {}
};

// No unit, or the one it is given.
class NoUnits final : public scene::IUnitSystem {
public:
    std::shared_ptr<scene::UnitController> unit;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<scene::UnitController> Create(const std::string&, int) override { return nullptr; }
    void Remove(const std::string&) override {}
    // Returns null even when a unit is set; FindFirst is the one lookup here that can return it.
    std::shared_ptr<scene::UnitController> FindById(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<scene::UnitController>> FindAll(const Predicate&) const override { return {}; }
    std::shared_ptr<scene::UnitController> FindFirst(const Predicate& p) const override
    {
        // The caller's predicate still decides, so a unit with another id is not returned just
        // because it is the only one.
        return unit && p(*unit) ? unit : nullptr;
    }
};

// Combines the real points installer with fakes that the fixture also holds. They are bound as
// shared instances, so a test can change a fake or read its record after an action has used it
// through the container.
class CameraActions : public scenetest::SceneApp {
protected:
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<TracingCamera> camera = std::make_shared<TracingCamera>();
    std::shared_ptr<cityfakes::Buildings> buildings = std::make_shared<cityfakes::Buildings>();
    std::shared_ptr<NoUnits> units = std::make_shared<NoUnits>();
    // Keeps the point tables alive for the whole test, because each building holds only a raw
    // pointer to its own.
    std::vector<std::shared_ptr<scene::PointsSubController>> tables;

    void SetUp() override
    {
        SceneApp::SetUp();
        container->Install<scene::PointsGameInstaller>();
        container->Bind<scene::ICameraService>().FromInstance(camera);
        container->Bind<game::buildings::IBuildingsSystem>().FromInstance(buildings);
        container->Bind<scene::IUnitSystem>().FromInstance(units);
    }
    // A building whose view object is named after it (its markers take the point ids as names), with markers of the given kinds (a camera point
    // zooming to `zoom`).
    void Building(const std::string& id, const std::vector<scene::ePointType>& kinds, float zoom = 0.3f)
    {
        auto* object = GameObject::Create(id);
        auto* view = object->AddComponent<cityfakes::TapView>();
        for (auto kind : kinds) {
            // The marker starts out with the name of its kind, which is why the expected lock
            // lines name points such as with_world_ui_WorldUI_1 only after the table has been
            // refreshed.
            auto* marker = GameObject::Create(scene::PointTypeName(static_cast<int32_t>(kind)), object->transform());
            scene::PointView* point = nullptr;
            if (kind == scene::ePointType::CameraPoint) {
                auto* cameraPoint = marker->AddComponent<scene::CameraPointView>();
                cameraPoint->_zoomFactor = zoom;
                point = cameraPoint;
            } else {
                point = marker->AddComponent<scene::PointView>();
            }
            // Kind and marker list are filled in before RefreshPoints is given the view, since the
            // table is built from them.
            point->_pointType = kind;
            view->markers.push_back(point);
        }
        auto table = container->Resolve<scene::PointsSubController::Factory>()->Create();
        table->RefreshPoints(view);
        tables.push_back(table);
        auto building = std::make_shared<cityfakes::TapBuilding>(id, view);
        // A raw pointer; the entry just added to tables is what keeps it valid.
        building->points = table.get();
        buildings->all.push_back(building);
    }
    // Runs one action in a machine that goes to "Done" when it finishes; "previous" is a float variable.
    std::unique_ptr<platform::fsm::StateMachine> Run(const std::string& type, nlohmann::json params)
    {
        // In these initializer lists a brace group made only of pairs that begin with a string
        // becomes an object, and other groups become arrays. The extra braces around the variable
        // and around the states keep those two as arrays of objects.
        nlohmann::json graph = {
            {"startState", "Act"},
            {"variables", {{{"name", "previous"}, {"type", "float"}, {"value", -1.0}}}},
            {"states",
             {{{"name", "Act"}, {"actions", {{{"type", type}, {"params", params}}}}, {"transitions", {{"FINISHED", "Done"}}}},
              {{"name", "Done"}}}}};
        auto& runtime = platform::fsm::FsmRuntime::Current();
        auto machine = runtime.Build(runtime.ParseGraph(graph, type), GameObject::Create("Flow"));
        // A graph that could not be built is returned as null before it is touched, so callers
        // assert on the result first.
        if (!machine) return machine;
        // Injection has to come before Start, because Start enters "Act" and runs its action at
        // once, which by then needs the services from the container.
        for (auto& state : machine->States())
            for (auto& action : state->Actions()) action->Inject(*container);
        machine->Start();
        return machine;
    }
};

TEST_F(CameraActions, ZoomCameraStoresTheFactorFirstAndFinishesAtOnce)
{
    auto machine = Run("ZoomCamera", {{"zoomFactor", 0.8}, {"zoomDuration", 2.0},
                                      {"variableToStorePreviousFactor", {{"var", "previous"}}}});
    ASSERT_TRUE(machine);
    // The zoom is asked to last 2 seconds, yet the machine is done without any time passing: the
    // action starts the zoom and does not wait for it.
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    EXPECT_FLOAT_EQ(machine->FindFloat("previous")->value, 0.25f);
    EXPECT_EQ(camera->lines, std::vector<std::string>{"zoom 0.8 2"});
}

TEST_F(CameraActions, LockCameraOnBuildingPrefersItsCameraPointThenItsViewAndLogsAMissingOne)
{
    using scene::ePointType;
    Building("with_camera_point", {ePointType::WorldUI, ePointType::CameraPoint}, 0.3f);
    Building("with_world_ui", {ePointType::WorldUI});
    Building("bare", {});
    struct Case {
        const char* id;
        std::vector<std::string> expected;
    };
    // A camera point gives a lock on the marker and a zoom to that marker's own factor, 0.3. With
    // only a world UI marker there are two locks, first on the marker and then on the building's
    // view object, so the later one stands. Without markers the view object is the only target,
    // and an unknown building produces no call.
    const std::vector<Case> cases = {
        {"with_camera_point", {"lock on with_camera_point_CameraPoint_1", "zoom 0.3 1.3"}},
        {"with_world_ui", {"lock on with_world_ui_WorldUI_1", "lock on with_world_ui"}},
        {"bare", {"lock on bare"}},
        {"missing", {}},
    };
    for (const Case& c : cases) {
        // All cases share one camera, so the lines of the case before must go first.
        camera->lines.clear();
        auto machine = Run("LockCameraOnBuilding", {{"buildingId", c.id}, {"variableToStorePreviousZoomFactor", {{"var", "previous"}}}});
        ASSERT_TRUE(machine) << c.id;
        // This holds for the missing building too: the flowchart moves on instead of hanging.
        EXPECT_EQ(machine->ActiveStateName(), "Done") << c.id;
        EXPECT_EQ(camera->lines, c.expected) << c.id;
    }
    EXPECT_TRUE(log.Contains("#Flowchart# LogCameraOnBuilding - building with id missing not found"));
}

TEST_F(CameraActions, LockUnlockAndAMissingUnitFinish)
{
    // An explicit empty object, because a default nlohmann value would be null and not an object
    // without entries.
    auto lock = Run("LockCamera", nlohmann::json::object());
    auto unlock = Run("UnlockCamera", nlohmann::json::object());
    // The fixture has no unit yet, so the lookup finds nothing. The zoom is requested all the
    // same, and must be dropped together with the lock.
    auto unit = Run("LockCameraOnUnit", {{"vehicleId", 7}, {"zoom", true}, {"zoomFactor", 0.5}, {"zoomDuration", 1.0}});
    for (auto* machine : {lock.get(), unlock.get(), unit.get()}) {
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->ActiveStateName(), "Done");
    }
    EXPECT_EQ(camera->lines, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_TRUE(log.Contains("#Flowchart# LockCameraOnUnit - unit with id 7 not found"));
}

TEST_F(CameraActions, LockCameraOnUnitZoomsOnlyWhenAsked)
{
    auto* truck = GameObject::Create("Truck")->AddComponent<scene::VehicleView>();
    // The id 7 is what the action's vehicleId has to match. The bound view supplies the object to
    // lock on, hence the "Truck" in the expected lines.
    units->unit = std::make_shared<scene::UnitController>(std::make_shared<scene::UnitModel>(7, scene::eVehicleType::Truck));
    units->unit->BindView(truck);
    struct Case {
        bool zoom;
        std::vector<std::string> expected;
    };
    // Both cases pass a factor and a duration, so the flag alone decides whether they are used.
    for (const Case& c : {Case{true, {"lock on Truck", "zoom 0.5 1"}}, Case{false, {"lock on Truck"}}}) {
        camera->lines.clear();
        auto machine = Run("LockCameraOnUnit", {{"vehicleId", 7}, {"zoom", c.zoom}, {"zoomFactor", 0.5}, {"zoomDuration", 1.0}});
        ASSERT_TRUE(machine);
        EXPECT_EQ(machine->ActiveStateName(), "Done");
        EXPECT_EQ(camera->lines, c.expected) << "zoom " << c.zoom;
    }
}

// The element lock follows whatever object the graph names, none included; a square that is not in the
// city is logged and the camera is left alone.
TEST_F(CameraActions, LockCameraOnElementFollowsTheNamedObjectAndAMissingSquareOnlyLogs)
{
    auto* target = GameObject::Create("Target");
    // Written out here because Run declares only a float variable, while this action reads a
    // variable of the object type.
    nlohmann::json graph = {
        {"startState", "Act"},
        {"variables", {{{"name", "element"}, {"type", "object"}}}},
        {"states",
         {{{"name", "Act"},
           {"actions", {{{"type", "LockCameraOnElement"}, {"params", {{"SceneObject", {{"var", "element"}}}}}}}},
           {"transitions", {{"FINISHED", "Done"}}}},
          {{"name", "Done"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    // The cast gives both list elements the same type; a plain nullptr beside a pointer would not
    // let the list's type be deduced.
    for (GameObject* element : {target, static_cast<GameObject*>(nullptr)}) {
        auto machine = runtime.Build(runtime.ParseGraph(graph, "LockCameraOnElement"), GameObject::Create("Flow"));
        ASSERT_TRUE(machine);
        for (auto& state : machine->States())
            for (auto& action : state->Actions()) action->Inject(*container);
        // Set between Build and Start, since the action reads the variable as soon as the machine
        // starts. In the second round it keeps its unset value, which must reach the camera as
        // null.
        if (element) machine->Variables().Find<platform::fsm::ObjectRef>("element")->value = element->handle();
        camera->lines.clear();
        machine->Start();
        EXPECT_EQ(machine->ActiveStateName(), "Done");
        EXPECT_EQ(camera->lines, std::vector<std::string>{element ? "lock on Target" : "lock on none"});
    }

    camera->lines.clear();
    auto square = Run("LockCameraOnSquare", {{"squareId", "D09_S09"}, {"variableToStorePreviousZoomFactor", {{"var", "previous"}}}});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->ActiveStateName(), "Done");
    EXPECT_TRUE(camera->lines.empty());
    // The value is still the -1 that Run declares, so the action looks for the square before it
    // stores the zoom factor.
    EXPECT_FLOAT_EQ(square->FindFloat("previous")->value, -1.0f) << "nothing stored for a square not found";
    EXPECT_TRUE(log.Contains("#Flowchart# LockCameraOnSquare - square with id D09_S09 not found"));
}

} // namespace
