/*
 * Provides the fixture on which the vehicle tests run: a road grid scene, a container and vehicles
 * built by hand. Setting up loads the scene, binds the services, lets a derived fixture add its
 * own bindings, then builds the container and hooks the per-frame work. Each frame ticks the
 * vehicles' state machines first and steps the walk system after them. A small probe graph records
 * in its active state which navigation events a vehicle received.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kernel/fsm/Fsm.h"
#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/vehicles/VehicleController.h"
#include "scene/vehicles/VehicleView.h"
#include "scene/walk/UnitWalkSystem.h"
#include "tests/scene/scene_Support.h"
#include "tests/scene/walk_Support.h"

namespace scenetest {

// The areas of the fixture grid stand in for district 0's; other districts have none.
class GridTrafficSettings final : public scene::ITrafficSettings {
public:
    // Both pointers are borrowed from components of the loaded scene and stay null until SetUp has
    // found them.
    scene::traffic::TrafficAreaController* cars = nullptr;
    scene::traffic::TrafficAreaController* people = nullptr;
    scene::traffic::TrafficAreaController* GetCarTrafficController(int districtIndex) const override
    {
        // A null return is the case of a district without traffic, which tests reach by making a
        // vehicle with another district index.
        return districtIndex == 0 ? cars : nullptr;
    }
    scene::traffic::TrafficAreaController* GetPeopleTrafficController(int districtIndex) const override
    {
        return districtIndex == 0 ? people : nullptr;
    }
};

// The 3x3 road grid (crossroads 8 apart, roads 2 wide), a container with the traffic settings and
// a walk system stepped every frame as the game steps it.
class VehicleGrid : public SceneApp {
protected:
    std::shared_ptr<GridTrafficSettings> traffic = std::make_shared<GridTrafficSettings>();
    std::shared_ptr<scene::UnitWalkSystem> walk = std::make_shared<scene::UnitWalkSystem>();
    std::shared_ptr<platform::di::Container> container;
    TempFolder graphs;

    void SetUp() override
    {
        SceneApp::SetUp();
        app->Scenes().LoadScene("TrafficGrid3x3", platform::engine::LoadSceneMode::Additive);
        // One frame runs after the scene is loaded and before its objects are looked up.
        Step();
        traffic->cars = platform::engine::GameObject::Find("CarTraffic")->GetComponent<scene::traffic::TrafficAreaController>();
        traffic->people =
            platform::engine::GameObject::Find("PeopleTraffic")->GetComponent<scene::traffic::TrafficAreaController>();
        walk->Initialize(0.0);
        container = platform::di::Container::Create();
        container->Bind<scene::ITrafficSettings>().FromInstance(std::static_pointer_cast<scene::ITrafficSettings>(traffic));
        container->Bind<scene::UnitWalkSystem>().FromInstance(walk);
        // The virtual call reaches the derived fixture, whose bindings must be in place before
        // Build. The traffic areas are already set at this point, but the probe graph is not yet
        // written.
        Install(*container);
        container->Build();
        // The machines are set to manual update, so this hook is what ticks them. They use the
        // step stored with each entry, while the walk system uses the frame's own delta time.
        app->AddHook(platform::engine::FramePhase::Update, [this] {
            for (auto& [fsm, dt] : ticked)
                if (fsm) fsm->Tick(dt);
            WalkFrame(*walk, app->GetTime().deltaTime());
        });
        platform::fsm::FsmRuntime::Current().SetGraphFolder(graphs.path());
        // Where a vehicle's machine ends up tells which navigation events it heard, in order.
        std::ofstream(std::filesystem::path(graphs.path()) / "Probe.json") << R"({"startState": "Idle",
          "variables": [{"name": "ID", "type": "int", "value": -1}, {"name": "DistrictIndex", "type": "int", "value": -1}],
          "states": [
            {"name": "Idle", "transitions": {"NAVIGATION_COMPLETED": "Completed", "NAVIGATION_FAILED": "Failed",
                                             "ERROR": "Error"}},
            {"name": "Completed", "transitions": {"NAVIGATION_COMPLETED": "Completed"}},
            {"name": "Failed", "transitions": {"ERROR": "FailedThenError"}},
            {"name": "Error"},
            {"name": "FailedThenError"}]})";
    }
    // Further bindings of a fixture, before the container is built.
    virtual void Install(platform::di::Container&) {}

    void TearDown() override
    {
        // The walk job is ended before the vehicles go, and the vehicles go before the container
        // that built them.
        walk->EndJob();
        for (auto& vehicle : vehicles) vehicle->Dispose();
        vehicles.clear();
        container->Dispose();
        SceneApp::TearDown();
    }

    // A vehicle of district `districtIndex` on a view of its own, bound as the vehicles system binds it.
    scene::VehicleController* MakeVehicle(int id, int districtIndex = 0, const glm::vec3& at = glm::vec3(0.0f))
    {
        auto* object = platform::engine::GameObject::Create("Truck_" + std::to_string(id));
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph("Probe");
        object->AddComponent<kernel::Fsm>();
        auto* view = object->AddComponent<scene::VehicleView>();
        view->_movementSpeed = 6.0f;
        // Injection runs once the components have been added, so that it can reach them.
        container->InjectGameObject(*object);
        auto model = std::make_shared<scene::VehicleModel>(id, scene::eVehicleType::Truck);
        model->districtIndex = districtIndex;
        // The vehicle is built from its model alone and learns of the object through BindView,
        // which is why its machine is asked for only after that call.
        auto vehicle = container->Instantiate<scene::VehicleController>(model);
        vehicle->Initialize();
        vehicle->BindView(view);
        vehicles.push_back(vehicle);
        ticked.emplace_back(vehicle->Fsm(), 1.0f / 60.0f);
        // The vehicles list shares ownership, so the returned pointer stays valid until TearDown.
        return vehicle.get();
    }
    // Returns the name of the active state, or an empty string when the vehicle has no machine of
    // the expected kind or that machine is not built yet.
    static std::string State(const scene::VehicleController& vehicle)
    {
        auto* host = dynamic_cast<kernel::Fsm*>(vehicle.Fsm());
        return host && host->Machine() ? host->Machine()->ActiveStateName() : std::string();
    }

    std::vector<std::shared_ptr<scene::VehicleController>> vehicles;
    // The float is the time step passed to the machine on each frame.
    std::vector<std::pair<kernel::IFsm*, float>> ticked;
};

} // namespace scenetest
