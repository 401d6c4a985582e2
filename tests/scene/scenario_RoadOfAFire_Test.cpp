// The road of a fire on a district fixture: the economy modules with one truck, the 3x3 road grid
// standing in for district 1's roads, the real truck and crew graphs, and frames of 1/60 s in the
// game's order. A fire of 15 is more than one tank of 10, so the truck goes twice.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/buildings/IBuildingController.h"
#include "game/buildings/eBuildingState.h"
#include "game/FireTypes.h"
#include "game/dangers/DangerStaticModel.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/resources/FireContainer.h"
#include "game/resources/WaterContainer.h"
#include "game/stations/FireStationController.h"
#include "kernel/fsm/Fsm.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/engine/SceneManager.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmState.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/pathfinding/PathRequester.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "scene/people/PeopleModuleInstaller.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointsSystem.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/units/UnitGame.h"
#include "scene/units/UnitSystem.h"
#include "scene/units/UnitView.h"
#include "scene/units/WorkersGame.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "scene/walk/UnitWalkSystem.h"
#include "tests/game/eco_Fixture.h"
#include "tests/scene/walk_Support.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace {

using platform::engine::GameObject;
using scene::eVehicleType;

class WaterEvents final : public meta::IGameplayEventsListener {
public:
    // One line per event with the vehicle id and then the fire id, such as "started 7 3", so a
    // test can count exact matches for one truck at one fire.
    std::vector<std::string> heard;
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int vehicleId, int fireId) override
    {
        heard.push_back(fmt::format("started {} {}", vehicleId, fireId));
    }
    void OnWaterTransferFinished(int vehicleId, int fireId) override
    {
        heard.push_back(fmt::format("finished {} {}", vehicleId, fireId));
    }
};

// Put first in every state of the test's copy of the truck graph: notes each state as it is entered,
// states left within their own frame included, and finishes at once so that the state behaves as
// authored.
std::vector<std::pair<const platform::fsm::StateMachine*, std::string>>* g_entered = nullptr;
class NoteState final : public platform::fsm::FsmAction {
public:
    void OnEnter() override
    {
        // The machine's address goes with the name because the machines of several views write to
        // the same list, and the test later keeps one machine's entries. With no list set, nothing
        // is noted.
        if (g_entered) g_entered->emplace_back(&Machine(), State().Name());
        Finish();
    }
};

// Index 0 stands for district 1 and answers with the grid's areas; any other index gets null. Both
// pointers stay null until SetUp has found the areas in the loaded scene.
class GridRoads final : public scene::ITrafficSettings {
public:
    scene::traffic::TrafficAreaController* cars = nullptr;
    scene::traffic::TrafficAreaController* people = nullptr;
    scene::traffic::TrafficAreaController* GetCarTrafficController(int i) const override { return i == 0 ? cars : nullptr; }
    scene::traffic::TrafficAreaController* GetPeopleTrafficController(int i) const override
    {
        return i == 0 ? people : nullptr;
    }
};

// A building's Vehicle point 3 units off a lane, and the station's home point beside another.
const glm::vec3 kFirePoint{12, 0, 20};
// Both home points of the station are placed at this one spot, so the truck's arrival can be
// checked without knowing which of the two it reserved.
const glm::vec3 kHomePoint{2, 0, -1};

// Holds the systems, the fake scene and two records of the truck's states. SetUp prepares graphs,
// roads and balance, InstallMore binds the scene modules, MakeScene builds the district, and Frame
// moves everything by one step. The systems are resolved by the test itself, so they are null
// before that.
class RoadOfAFire : public eco_test::Economy {
protected:
    std::shared_ptr<scene::UnitWalkSystem> walk = std::make_shared<scene::UnitWalkSystem>();
    std::shared_ptr<WaterEvents> events = std::make_shared<WaterEvents>();
    std::shared_ptr<GridRoads> roads = std::make_shared<GridRoads>();
    std::shared_ptr<scene::UnitSystem> units;
    std::shared_ptr<scene::IVehiclesSystem> vehicles;
    std::shared_ptr<scene::IPeopleSystem> people;
    std::shared_ptr<scene::IWorkersSystem> workers;
    // A folder of this process's own, named by its process id, that holds the graphs the machines
    // load. TearDown deletes it.
    std::filesystem::path graphs;
    // The state at the end of each frame, with equal neighbours stored once. States entered and
    // left within one frame are absent here and appear only in the list below.
    std::vector<std::string> trace;
    // Every state a truck machine entered (the pooled views' machines too), in order.
    std::vector<std::pair<const platform::fsm::StateMachine*, std::string>> entered;

    void SetUp() override
    {
        contentRoot = FIRE_CONTENT_DIR;
        graphs = std::filesystem::temp_directory_path() / fmt::format("road_of_a_fire_{}", ::getpid());
        std::filesystem::create_directories(graphs / "units");
        std::filesystem::create_directories(graphs / "workers");
        std::filesystem::copy_file(std::filesystem::path(FIRE_CONTENT_DIR) / "fsm" / "workers/Flameward.json",
                                   graphs / "workers/Flameward.json", std::filesystem::copy_options::overwrite_existing);
        // The crew graph is copied as it is, while the truck graph is parsed, extended and written
        // out again, so the content folder is never changed.
        nlohmann::json truckGraph =
            nlohmann::json::parse(std::ifstream(std::filesystem::path(FIRE_CONTENT_DIR) / "fsm" / "units/Truck.json"));
        for (auto& state : truckGraph["states"]) {
            nlohmann::json& actions = state["actions"];
            // Indexing a missing key creates it as null, and insertion at a position needs an
            // array, so a state without actions gets an empty one first.
            if (actions.is_null()) actions = nlohmann::json::array();
            // The note goes in front of the authored actions, so the entry is recorded before any
            // of them can move the machine on to another state.
            actions.insert(actions.begin(), nlohmann::json{{"type", "NoteState"}});
        }
        std::ofstream(graphs / "units/Truck.json") << truckGraph.dump(1);
        // Set before any truck exists, so that the first state of its machine is recorded too.
        g_entered = &entered;
        Economy::SetUp();
        fire::RegisterAllTypes(app->Types());
        // The runtime is reached through Current() and may already know the action from an earlier
        // test, so it is registered only when absent.
        if (!platform::fsm::FsmRuntime::Current().Actions().Contains("NoteState"))
            platform::fsm::FsmRuntime::Current().Actions().Register<NoteState>("NoteState");
        // From here on "units/Truck" and "workers/Flameward" are names within the temporary
        // folder, which is why both files had to be written there first.
        platform::fsm::FsmRuntime::Current().SetGraphFolder(graphs.string());
        GameObject::Create("Pathfinding")->AddComponent<platform::pathfinding::PathfindingSystem>();
        app->Step(1.0f / 60.0f);
        app->Scenes().LoadScene("TrafficGrid3x3", platform::engine::LoadSceneMode::Additive);
        app->Step(1.0f / 60.0f);
        // The lookups by name come after the grid scene is loaded and has had a frame. The fake
        // settings are then filled in place, so whoever shares that object sees the areas.
        roads->cars = GameObject::Find("CarTraffic")->GetComponent<scene::traffic::TrafficAreaController>();
        roads->people = GameObject::Find("PeopleTraffic")->GetComponent<scene::traffic::TrafficAreaController>();

        // Tank 1 + 9, reward 2 a unit of water; the workshop's truck speed 6 at level 1.
        auto& generator = generatorRecords->Add("D01_TRUCK_01", "Truck", 15);
        generator.districtNumber = 1;
        generator.baseBonus = 9;
        // With no growth per level and a multiplier of 1, the tank stays at 10 and the reward at
        // 2, which the test's sums rely on.
        generator.bonusPerLevel = 0;
        generator.baseProduction = 2;
        generator.growProduction = 0;
        generator.bonusMultipliers = {1.f};
        auto& speed = generatorRecords->Add("UPGRADE_TRUCK_SPEED", "Upgrade", 1);
        speed.districtNumber = -1;
        speed.baseBonus = 6.0f;
        speed.bonusPerLevel = 0.3f;
        records->stations[0]->vehicles = {"D01_TRUCK_01"};
        auto table = std::make_shared<game::DangerStaticModel>();
        table->id = "DANGERS_D01";
        table->buildingsCount = {0};
        table->maxFiresOnDistrict = {3};
        // Equal minimum and maximum leave nothing to chance. The wait between fires is far longer
        // than the few minutes the test plays, so the one fire is the one it forces.
        table->minTimeBetweenFires = table->maxTimeBetweenFires = {100000.0f};
        // Minimum and maximum are both 15, so the forced fire has exactly this size: one full tank
        // of 10 and then 5 more from the second.
        table->minFireAmount = table->maxFireAmount = {15.0f};
        table->minTimeBetweenDisasters = table->maxTimeBetweenDisasters = {100000.0f};
        table->maxDisasterFireMultiplier = {1.0f};
        balance->dangers.Set(table->id, table);
        // A unit of water changes the fire by -1, so a fire of 15 costs exactly 15 units of water.
        // The refill check at the end depends on this one-to-one rate.
        globals->values["WATER_TO_FIRE_RATIO"] = -1.0;
        globals->values["FIRE_EXTINGUISH_SPEED"] = 6.0;
        globals->values["WATER_TRANSFER_SPEED"] = 2.0;
        // The station's deposit makes no water, so its fall is the trucks' refills alone.
        generatorRecords->records.at("D01_STATION_GENERATION")->baseBonus = 0.0f;
        generatorRecords->records.at("D01_STATION_GENERATION")->bonusPerLevel = 0.0f;
    }
    void TearDown() override
    {
        // The list is a member of this fixture and dies with it, so the global pointer is cleared
        // before anything else is torn down.
        g_entered = nullptr;
        // Each system is checked for null because a failed assertion can end the test before it
        // was resolved. They are disposed of before the base fixture is torn down.
        if (units) units->Dispose();
        if (workers) workers->Dispose();
        if (people) people->Dispose();
        if (vehicles) vehicles->Dispose();
        walk->EndJob();
        Economy::TearDown();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not break the teardown.
        std::error_code ec;
        std::filesystem::remove_all(graphs, ec);
    }
    void InstallMore(platform::di::Container& c) override
    {
        // The template carries what a truck needs: a path requester, the state machine with its
        // graph, the wrapper around it and the view. It is switched off once complete and serves
        // as the root of the vehicle prefab.
        auto* truck = GameObject::Create("TruckTemplate");
        truck->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = truck->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph("units/Truck");
        truck->AddComponent<kernel::Fsm>();
        auto* unitView = truck->AddComponent<scene::UnitView>();
        // The first entry gives the crew size seen in this test, two, which the checks on the crew
        // and on its returns expect.
        unitView->workersPerTierLevel = {2, 2, 3, 3};
        unitView->_rotationSpeed = 180.0f;
        truck->SetActive(false);
        auto vehicleSettings = std::make_shared<scene::VehiclesSettings>();
        scene::VehicleSetup setup;
        setup.type = eVehicleType::Truck;
        setup.prefab.root = truck;
        vehicleSettings->_vehicles.push_back(setup);
        c.Install<scene::VehiclesModuleInstaller>();
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(vehicleSettings));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
        // This is the very object that Frame advances, so units walk on the clock the test drives.
        // A second instance would never be moved.
        c.Bind<scene::UnitWalkSystem>().FromInstance(walk);
        c.Bind<scene::ITrafficSettings>().FromInstance(std::static_pointer_cast<scene::ITrafficSettings>(roads));
        auto unitSettings = std::make_shared<scene::UnitSettings>();
        scene::DistrictUnitSetting trucks;
        trucks.vehicleType = eVehicleType::Truck;
        trucks.unitPrefabFolder.folderPath = "Units/Truck";
        trucks.unitPrefabFolder.prefabsPrefix = "Truck_";
        trucks.unitPrefabFolder.prefabNames = {"01", "02", "03", "04"};
        unitSettings->settingsByDistrict.push_back(trucks);
        c.Bind<scene::units::Secondary::IUnitFactory>().To<scene::UnitFactory>().AsSingle();
        c.Bind<scene::units::Secondary::IUnitSettings>().FromInstance(
            std::static_pointer_cast<scene::units::Secondary::IUnitSettings>(unitSettings));
        // The same listener the fixture keeps, so the test can read what the units reported.
        c.Bind<meta::IGameplayEventsListener>().FromInstance(std::static_pointer_cast<meta::IGameplayEventsListener>(events));

        // The crew member is built in the same way as the truck, with its own graph and a walking
        // speed, and is also switched off as a template.
        auto* crew = GameObject::Create("WorkerTemplate");
        crew->AddComponent<platform::pathfinding::PathRequester>();
        auto* crewMachine = crew->AddComponent<platform::fsm::StateMachineComponent>();
        crewMachine->manualUpdate = true;
        crewMachine->SetGraph("workers/Flameward");
        crew->AddComponent<kernel::Fsm>();
        crew->AddComponent<scene::WorkerView>()->_movementSpeed = 2.0f;
        crew->SetActive(false);
        auto crewSettings = std::make_shared<scene::WorkersSettings>();
        crewSettings->workerPrefab.root = crew;
        scene::PrefabFolderData folder;
        folder.folderPath = "People/Workers";
        folder.prefabsPrefix = "Worker_";
        folder.prefabNames = {"01", "02"};
        crewSettings->prefabFolders = {folder};
        c.Install<scene::PeopleModuleInstaller>();
        c.Install<scene::WorkersModuleInstaller>();
        c.Bind<scene::IWorkersSettings>().FromInstance(std::static_pointer_cast<scene::IWorkersSettings>(crewSettings));
        c.Bind<scene::IWorkersPool>().To<scene::WorkersPool>().AsSingle();
    }

    // The station with two home points; one square whose first building alone has a Vehicle point,
    // three Work children around it.
    scene::DistrictView* MakeScene()
    {
        auto* root = Child(nullptr, "District_01");
        auto* view = root->AddComponent<scene::DistrictView>();
        view->_number = 1;
        auto* station = Building<scene::FireStationView>(root, "D01_STATION", 1, glm::vec3(-30, 0, 0), false);
        // Two points of the same kind at the same place: the truck needs one of them, and the test
        // asks the machine which one it took.
        for (int i = 0; i < 2; ++i) Point(station->gameObject(), scene::ePointType::Vehicle, kHomePoint);
        auto* square = Child(root, "d1_s01");
        auto* squareView = square->AddComponent<scene::SquareView>();
        squareView->_number = 1;
        squareView->_initialLevel = 1;
        for (int b = 1; b <= 3; ++b) {
            auto* building = Building(square, fmt::format("D01_S01_B{:02}", b), b, glm::vec3(20, 0, 20), false);
            // Buildings 2 and 3 stop here and have no place to park, so the only spot where a
            // truck can pour is kFirePoint.
            if (b != 1) continue;
            auto* parking = Child(building->gameObject(), "Vehicle");
            parking->transform()->SetPosition(kFirePoint);
            parking->AddComponent<scene::PointView>()->_pointType = scene::ePointType::Vehicle;
            // Three work places for a crew of two, so both members can find one and one place
            // stays free.
            for (glm::vec3 at : {glm::vec3(14, 0, 19), glm::vec3(14, 0, 21), glm::vec3(10, 0, 22)}) {
                auto* work = Child(parking, "Work");
                work->transform()->SetPosition(at);
                auto* point = work->AddComponent<scene::PointView>();
                point->_pointType = scene::ePointType::Work;
                point->animatorParameter = "IsWorking";
                point->animatorParameterType = platform::engine::AnimatorParameterType::Bool;
            }
        }
        // Dependencies are injected into the whole tree before the view is initialized, so its
        // components have them by then.
        container->InjectGameObject(*root);
        view->Initialize();
        return view;
    }
    std::string TruckState(const scene::UnitController& truck) const
    {
        // The controller hands out its machine behind an interface, so it is cast to the concrete
        // wrapper to reach the state's name. A missing wrapper or machine gives a readable text
        // instead of a crash, which also keeps failure messages usable.
        auto* host = dynamic_cast<kernel::Fsm*>(truck.Fsm());
        return host && host->Machine() ? host->Machine()->ActiveStateName() : std::string("(no machine)");
    }
    // One playing frame in the game's order.
    void Frame(const scene::UnitController& truck)
    {
        // The engine steps first, then the walkers, and the game's systems follow with the units
        // last. The state is read after all of them, so it is the one the truck ends the frame in.
        app->Step(1.0f / 60.0f);
        scenetest::WalkFrame(*walk, 1.0f / 60.0f);
        vehicles->Tick(1.0f / 60.0f);
        people->Tick(1.0f / 60.0f);
        buildings->Tick(1.0f / 60.0f);
        stations->Tick(1.0f / 60.0f);
        dangers->Tick(1.0f / 60.0f);
        units->Tick(1.0f / 60.0f);
        const std::string state = TruckState(truck);
        if (trace.empty() || trace.back() != state) trace.push_back(state);
    }
};

TEST_F(RoadOfAFire, TheTruckGoesTwiceAndPutsTheFireOut)
{
    Build();
    walk->Initialize(0.0);
    units = std::dynamic_pointer_cast<scene::UnitSystem>(container->Resolve<scene::IUnitSystem>());
    vehicles = container->Resolve<scene::IVehiclesSystem>();
    people = container->Resolve<scene::IPeopleSystem>();
    workers = container->Resolve<scene::IWorkersSystem>();
    vehicles->Initialize();
    people->Initialize();
    units->Initialize();
    workers->Initialize();
    // Both generators are raised by one level without payment, which puts the truck's speed at the
    // 6 set for level 1.
    for (const char* id : {"UPGRADE_TRUCK_SPEED", "D01_TRUCK_01"}) generators->Find(id)->LevelUpFree();
    auto district = districts->FindByNumber(1);
    ASSERT_TRUE(district->BindView(MakeScene()).IsDone());
    auto truck = units->FindById("D01_TRUCK_01");
    // Binding the district may already have made the truck, so one is created only when none is
    // found under its id.
    if (!truck) truck = units->Create("D01_TRUCK_01", 0);
    ASSERT_TRUE(truck);
    const int truckId = truck->model().id();
    truck->Fsm()->SendEvent("INITIALIZED");
    // 120 frames are two seconds, enough for the truck to settle on its home point before the fire
    // starts. The expected road begins with this part: Start, GoHome, AtHome, Idle.
    for (int i = 0; i < 120; ++i) Frame(*truck);
    ASSERT_LT(glm::distance(truck->view()->Position(), kHomePoint), 0.01f) << TruckState(*truck);

    auto fire = district->Fires()->ForceStartNewFire();
    ASSERT_TRUE(fire);
    ASSERT_EQ(fire->Amount(), 15.0f);
    // Kept apart from the fire because the building is followed further, after the fire has gone
    // out.
    const std::shared_ptr<game::buildings::IBuildingController> burning = fire->AssociatedBuilding();
    ASSERT_TRUE(burning);
    auto station = district->FireStation() ? district->FireStation()->FireStation() : nullptr;
    ASSERT_TRUE(station && station->Deposit() && station->Deposit()->Water());
    game::resources::WaterContainer* deposit = station->Deposit()->Water();

    bool parkedAtFire = false;
    size_t crewSeen = 0;
    int frames = 0;
    double refilled = 0.0;
    float tankBefore = truck->Deposit->Amount();
    const float depositBefore = deposit->Amount();

    // At most 14400 frames, four minutes of play. The fire alone is not enough to stop on: the
    // truck must also be off the road and its tank full, or the last refill would be missing from
    // the sums. Between the trips the tank is full but 5 units still burn, so the loop goes on.
    for (; frames < 60 * 240 && (fire->Amount() > 0.0f || units->OnTheRoadCount() > 0 || !truck->Deposit->Water->IsFull());
         ++frames) {
        Frame(*truck);
        // Both must hold in the same frame: the truck is pouring, and it stands on the building's
        // parking point and not merely near it.
        if (TruckState(*truck) == "Pour" && glm::distance(truck->view()->Position(), kFirePoint) < 0.01f) parkedAtFire = true;
        crewSeen = std::max(crewSeen, workers->Workers().size());
        // Only rises are added, so pouring does not count. The tank goes 10 to 0, back up by 10,
        // down to 5 and up by 5, which makes 15.
        if (truck->Deposit->Amount() > tankBefore) refilled += truck->Deposit->Amount() - tankBefore;
        tankBefore = truck->Deposit->Amount();
    }
    EXPECT_TRUE(parkedAtFire);
    EXPECT_EQ(crewSeen, 2u);
    EXPECT_LE(fire->Amount(), 0.0f) << "after " << frames << " frames, truck in " << TruckState(*truck) << ", tank "
                                     << truck->Deposit->Amount() << "/" << truck->Deposit->Capacity() << ", station "
                                     << deposit->Amount() << "/" << deposit->Capacity();
    const std::string started = fmt::format("started {} {}", truckId, fire->FireId());
    const std::string finished = fmt::format("finished {} {}", truckId, fire->FireId());
    // The first tank runs dry with 5 units still burning, so a second start is needed, yet the
    // pair of pours is expected to report a single finish.
    EXPECT_EQ(std::count(events->heard.begin(), events->heard.end(), started), 2);
    EXPECT_EQ(std::count(events->heard.begin(), events->heard.end(), finished), 1);
    // The money follows the water used: 15 units at 2 each make 30.
    EXPECT_NEAR(fire->Model().accumulatedMoney, 15.0 * 2.0, 1e-3);
    EXPECT_EQ(units->FiresPutOut(), 1);
    EXPECT_EQ(units->OnTheRoadCount(), 0);
    EXPECT_TRUE(truck->Deposit->Water->IsFull());
    // Both trips' refills together give back exactly the whole fire's water.
    EXPECT_NEAR(refilled, 15.0, 1e-3);
    // The deposit does not fill itself here, so after giving out water it must stand below its
    // capacity.
    EXPECT_LT(deposit->Amount(), deposit->Capacity());
    // The station makes no water of its own here: what it lost is what the truck took.
    EXPECT_NEAR(depositBefore - deposit->Amount(), refilled, 1e-3);
    // The crew is gone from the system's list once it is back in the truck, so nobody is left
    // behind at the fire.
    EXPECT_TRUE(workers->Workers().empty());

    // Only the truck's home point is held.
    auto points = container->Resolve<scene::IPointsSystem>();
    // Counts the places at the burning building that are still taken. The truck and its crew must
    // have given back the parking point and the work points when they left.
    int held = 0;
    for (const std::string& id : {std::string("D01_S01_B01_Vehicle_1"), std::string("D01_S01_B01_Work_1"),
                                  std::string("D01_S01_B01_Work_2"), std::string("D01_S01_B01_Work_3")}) {
        auto point = points->Find(id);
        if (point && !point->IsAvailable()) ++held;
    }
    EXPECT_EQ(held, 0);
    EXPECT_EQ(truck->Fsm()->GetString("HomePointId").empty(), false);
    // The machine keeps the id of its reserved point, and the point keeps its holder's id as
    // decimal text, so the two must agree.
    EXPECT_EQ(points->Find(truck->Fsm()->GetString("HomePointId"))->AssignedId(), std::to_string(truckId));

    // The graph's road, twice, as the frames see it (states left within their frame do not show): out,
    // the turn at the fire, the pour, the crew back, out of the place, home, the turn, the refill.
    const std::vector<std::string> trip{"LeaveHome", "TurnAtFire", "Pour",       "WaitCrew",
                                        "BackOut",   "ReserveHome", "TurnAtHome", "Refill"};
    // Position in the list of eight states that is awaited next. Other states are passed over, so
    // the list has to appear in order but not without gaps.
    size_t at = 0;
    int trips = 0;
    for (const std::string& state : trace) {
        // The index moves only on a match, since the second half is not evaluated otherwise.
        // Refill, the eighth match, brings it to 8, which counts a trip and starts again at
        // LeaveHome.
        if (state == trip[at] && ++at == trip.size()) {
            ++trips;
            at = 0;
        }
    }
    EXPECT_EQ(trips, 2) << ::testing::PrintToString(trace);

    // Put out, the building comes back from its fire unlocked.
    using game::buildings::eBuildingState;
    // Up to 30 seconds for the building to recover, leaving early as soon as it is unlocked.
    for (int i = 0; i < 60 * 30 && burning->BaseModel().currentState != eBuildingState::UNLOCKED; ++i) Frame(*truck);
    EXPECT_EQ(burning->BaseModel().currentState, eBuildingState::UNLOCKED);
    // Up to 10 seconds more, so that the record ends in the idle loop, as the expected road does.
    for (int i = 0; i < 600 && TruckState(*truck) != "Idle" && TruckState(*truck) != "IdleWait"; ++i) Frame(*truck);

    // Every state change the machine made is one of the graph's transitions, and with the idle loop's
    // waits and the crew's returns folded, the two trips are the graph's road of a fire, each with its
    // crew of two coming back one by one.
    auto* host = dynamic_cast<kernel::Fsm*>(truck->Fsm());
    ASSERT_TRUE(host && host->Machine());
    std::vector<std::string> states;
    // Machines of other pooled views wrote to the list as well; only the states of this truck's
    // machine are kept, in their order.
    for (const auto& [machine, state] : entered)
        if (machine == host->Machine()) states.push_back(state);
    // The pool starts a view's machine and binding the view starts it again: one start counts.
    while (states.size() > 1 && states[0] == "Start" && states[1] == "Start") states.erase(states.begin());
    // Each neighbouring pair must be an edge of the graph. The earlier state is looked up in the
    // machine, and one of its transitions, whatever its event, has to lead to the later one.
    for (size_t i = 1; i < states.size(); ++i) {
        const platform::fsm::FsmState* from = host->Machine()->FindState(states[i - 1]);
        ASSERT_TRUE(from) << states[i - 1];
        bool edge = false;
        for (const auto& [event, target] : from->Transitions()) edge = edge || target->Name() == states[i];
        EXPECT_TRUE(edge) << states[i - 1] << " -> " << states[i];
    }
    std::vector<std::string> road;
    std::vector<int> crewReturns;
    for (const std::string& state : states) {
        // Dropping this state makes Idle, IdleWait, Idle into two neighbouring Idles, which the
        // next step folds into one.
        if (state == "IdleWait") continue;
        if (!road.empty() && road.back() == state) {
            // The first entry to WaitCrew opens a count of 0 and each direct re-entry adds one.
            // WaitCrew three times in a row thus gives 2, a crew of two coming back separately.
            // The count exists by then, because the state was added to the road together with it.
            if (state == "WaitCrew") ++crewReturns.back();
            continue;
        }
        if (state == "WaitCrew") crewReturns.push_back(0);
        road.push_back(state);
    }
    // Longer than the list of states seen by frames: it also holds those passed within a frame,
    // such as AssignFire or Refilled. It ends in Idle, from where the next trip begins at
    // CheckTank.
    const std::vector<std::string> oneTrip{"CheckTank",   "AssignFire", "LeaveHome", "TurnAtFire",  "CrewOut",
                                           "Pour",        "CallCrew",   "WaitCrew",  "BackOut",     "LeaveFire",
                                           "DriveHome",   "ReserveHome", "TurnAtHome", "Refill",    "Refilled",
                                           "Idle"};
    std::vector<std::string> expected{"Start", "GoHome", "AtHome", "Idle"};
    // Four states of the start and twice sixteen for the trips, 36 in all.
    for (int t = 0; t < 2; ++t) expected.insert(expected.end(), oneTrip.begin(), oneTrip.end());
    EXPECT_EQ(road, expected) << fmt::format("{}", fmt::join(road, " "));
    EXPECT_EQ(crewReturns, (std::vector<int>{2, 2}));
}

} // namespace
