// The unit actions on the economy fixture: a truck whose machine runs a probe graph, one state per
// action under test, entered by an event and left to a state that tells what the action decided.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/FireTypes.h"
#include "game/dangers/DangerStaticModel.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/resources/FireContainer.h"
#include "game/resources/WaterContainer.h"
#include "kernel/fsm/Fsm.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/engine/MathUtil.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/points/IPointController.h"
#include "scene/units/UnitGame.h"
#include "scene/units/UnitView.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "scene/walk/UnitWalkSystem.h"
#include "tests/game/eco_Fixture.h"

namespace {

using platform::engine::GameObject;
using scene::eVehicleType;

// Keeps the two water transfer events as text in the order they arrive; the other callbacks are
// there because the interface asks for them and leave no trace. Tests compare the whole list, so
// an extra, missing or swapped event fails just as a wrong id does.
class WaterEvents final : public meta::IGameplayEventsListener {
public:
    std::vector<std::string> heard;
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int vehicleId, int fireId) override
    {
        heard.push_back(fmt::format("started {} {}", vehicleId, fireId));
    }
    void OnMenuOpen(ui::Menu&) override {}
    void OnMenuClosed(ui::Menu&) override {}
    void OnWaterTransferFinished(int vehicleId, int fireId) override
    {
        heard.push_back(fmt::format("finished {} {}", vehicleId, fireId));
    }
};

// SetUp writes the graph and the records, Start builds the container from them and makes the
// truck, Go enters a state of the graph and Frame advances the game. Start is not part of SetUp,
// so a test can still add records first, as the flight tests do with the speed upgrade.
class UnitActions : public eco_test::Economy {
protected:
    std::shared_ptr<scene::IUnitSystem> units;
    std::shared_ptr<scene::IVehiclesSystem> vehicles;
    std::shared_ptr<scene::UnitWalkSystem> walk = std::make_shared<scene::UnitWalkSystem>();
    std::shared_ptr<WaterEvents> events = std::make_shared<WaterEvents>();
    // Named after the process id, so test processes running side by side do not write or delete
    // each other's graph.
    std::filesystem::path graphs;
    std::shared_ptr<scene::UnitController> truck;

    void SetUp() override
    {
        graphs = std::filesystem::temp_directory_path() / fmt::format("unit_actions_{}", ::getpid());
        std::filesystem::create_directories(graphs);
        // FirePointId and FireId begin with marker values, so a test can tell an output that was
        // never written from one that was. Each outcome state has only RESET back to Wait, so its
        // name stays readable as the result until the next Go. The stream is a temporary that
        // closes at the end of this statement, so the file is complete before a machine reads it.
        std::ofstream(graphs / "UnitProbe.json") << R"({"startState": "Wait",
          "variables": [{"name": "ID", "type": "int", "value": -1}, {"name": "DistrictIndex", "type": "int"},
                        {"name": "FirePointId", "type": "string", "value": "untouched"},
                        {"name": "FireId", "type": "int", "value": -7}],
          "states": [
            {"name": "Wait", "transitions": {"GO_TRY": "Try", "GO_EMPTY": "CheckEmpty", "GO_POUR": "Pour",
                                             "GO_FLY": "Fly"}},
            {"name": "Fly", "actions": [{"type": "HelicopterMove", "params": {"id": {"var": "ID"},
               "destinationPoint": [6, 5, 8]}}],
             "transitions": {"FINISHED": "Flown"}},
            {"name": "Flown", "transitions": {"RESET": "Wait"}},
            {"name": "Try", "actions": [{"type": "TryToAssignFire", "params": {"id": {"var": "ID"},
               "storeTargetPointId": {"var": "FirePointId"}, "storeFireId": {"var": "FireId"},
               "assignedEvent": "ASSIGNED", "notAssignedEvent": "NOT_ASSIGNED"}}],
             "transitions": {"ASSIGNED": "Assigned", "NOT_ASSIGNED": "NotAssigned"}},
            {"name": "CheckEmpty", "actions": [{"type": "IsTankEmpty", "params": {"id": {"var": "ID"},
               "YesEvent": "EMPTY", "NoEvent": "HAS_WATER"}}],
             "transitions": {"EMPTY": "Empty", "HAS_WATER": "HasWater"}},
            {"name": "Pour", "actions": [{"type": "TransferWater", "params": {"id": {"var": "ID"}, "fireId": {"var": "FireId"}}}],
             "transitions": {"FINISHED": "Poured"}},
            {"name": "Assigned", "transitions": {"RESET": "Wait"}},
            {"name": "NotAssigned", "transitions": {"RESET": "Wait"}},
            {"name": "Empty", "transitions": {"RESET": "Wait"}},
            {"name": "HasWater", "transitions": {"RESET": "Wait"}},
            {"name": "Poured", "transitions": {"RESET": "Wait"}}]})";
        Economy::SetUp();
        fire::RegisterAllTypes(app->Types());
        // The template names its graph only as UnitProbe, so the folder has to be set before Start
        // builds the container.
        platform::fsm::FsmRuntime::Current().SetGraphFolder(graphs.string());
        auto& generator = generatorRecords->Add("D01_TRUCK_01", "Truck", 15);
        generator.districtNumber = 1;
        // Tank: tier bonus 1 + 9.
        generator.baseBonus = 9;
        // Without growth per level the tank stays at 10 and the reward at 2 per unit of water, the
        // numbers the pour test counts with.
        generator.bonusPerLevel = 0;
        generator.baseProduction = 2;
        generator.growProduction = 0;
        generator.bonusMultipliers = {1.f};
        records->stations[0]->vehicles = {"D01_TRUCK_01"};
        auto table = std::make_shared<game::DangerStaticModel>();
        table->id = "DANGERS_D01";
        table->buildingsCount = {0};
        table->maxFiresOnDistrict = {3};
        // The longest test plays at most about 1200 frames, or 20 seconds. With 1000 seconds
        // between fires and between disasters, the tests meet only the fires they start
        // themselves.
        table->minTimeBetweenFires = table->maxTimeBetweenFires = {1000.0f};
        // A fire of 15 is more than one tank of 10 and less than two, which gives the pour test
        // both of its endings.
        table->minFireAmount = table->maxFireAmount = {15.0f};
        table->minTimeBetweenDisasters = table->maxTimeBetweenDisasters = {1000.0f};
        table->maxDisasterFireMultiplier = {1.0f};
        balance->dangers.Set(table->id, table);
        // At -1 each unit of water takes one unit off the fire, so a tank of 10 brings a fire of
        // 15 down to 5.
        globals->values["WATER_TO_FIRE_RATIO"] = -1.0;
        globals->values["FIRE_EXTINGUISH_SPEED"] = 6.0;
    }
    // The truck is let go before the systems are disposed, and the systems before the base
    // fixture's own teardown. The null checks cover a test that stopped before Start had resolved
    // them.
    void TearDown() override
    {
        truck.reset();
        if (units) units->Dispose();
        if (vehicles) vehicles->Dispose();
        walk->EndJob();
        Economy::TearDown();
        std::error_code ec;
        // With an error code, remove_all reports a failure instead of throwing, so files that
        // cannot be deleted do not fail a test that passed.
        std::filesystem::remove_all(graphs, ec);
    }
    // Gives the container a truck template and the vehicle and unit services. The walk system and
    // the event listener are the fixture's own objects, so the tests see what the game does with
    // them.
    void InstallMore(platform::di::Container& c) override
    {
        auto* prefab = GameObject::Create("TruckTemplate");
        prefab->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = prefab->AddComponent<platform::fsm::StateMachineComponent>();
        // The machine advances when vehicles->Tick reaches it in Frame, which lets a test count
        // its updates frame by frame.
        machine->manualUpdate = true;
        machine->SetGraph("UnitProbe");
        prefab->AddComponent<kernel::Fsm>();
        prefab->AddComponent<scene::UnitView>()->workersPerTierLevel = {1, 2, 3};
        prefab->SetActive(false);
        auto settings = std::make_shared<scene::VehiclesSettings>();
        scene::VehicleSetup setup;
        setup.type = eVehicleType::Truck;
        setup.prefab.root = prefab;
        settings->_vehicles.push_back(setup);
        c.Install<scene::VehiclesModuleInstaller>();
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(settings));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
        c.Bind<scene::UnitWalkSystem>().FromInstance(walk);
        c.Bind<scene::units::Secondary::IUnitFactory>().To<scene::UnitFactory>().AsSingle();
        c.Bind<scene::units::Secondary::IUnitSettings>().FromInstance(
            std::static_pointer_cast<scene::units::Secondary::IUnitSettings>(std::make_shared<scene::UnitSettings>()));
        c.Bind<meta::IGameplayEventsListener>().FromInstance(std::static_pointer_cast<meta::IGameplayEventsListener>(events));
    }
    // The order matters: the vehicles system is initialized, the generator raised and district 1
    // bound before Create, which needs the generator and a pooled view of its vehicle type.
    void Start()
    {
        Build();
        walk->Initialize(0.0);
        units = container->Resolve<scene::IUnitSystem>();
        vehicles = container->Resolve<scene::IVehiclesSystem>();
        vehicles->Initialize();
        generators->Find("D01_TRUCK_01")->LevelUpFree();
        BindDistrict(1);
        truck = units->Create("D01_TRUCK_01", 0);
        ASSERT_NE(truck, nullptr);
    }
    // Answers with a text instead of following a null machine, so a truck without one fails the
    // comparison with a readable name.
    std::string State() const
    {
        auto* host = dynamic_cast<kernel::Fsm*>(truck->Fsm());
        return host && host->Machine() ? host->Machine()->ActiveStateName() : std::string("(no machine)");
    }
    // One playing frame in the game's order: vehicles (their machines and tanks), then the dangers.
    void Frame(float dt = 1.0f / 60.0f)
    {
        vehicles->Tick(dt);
        dangers->Tick(dt);
        units->Tick(dt);
    }
    // RESET first returns the machine from an outcome state to Wait, the only state that listens
    // for the GO_ events; in Wait itself RESET matches no transition. The single Frame then lets
    // the entered action run, so an action that decides at once has its outcome in State() when Go
    // returns. Fly and Pour have no RESET, so a running flight or pour cannot be cut short this
    // way.
    void Go(const std::string& event)
    {
        truck->Fsm()->SendEvent("RESET");
        truck->Fsm()->SendEvent(event);
        Frame();
    }
    // The workshop's truck speed 6 for every district, not yet built.
    void AddTruckSpeedUpgrade()
    {
        auto& speed = generatorRecords->Add("UPGRADE_TRUCK_SPEED", "Upgrade", 1);
        speed.districtNumber = -1;
        speed.baseBonus = 6.0f;
        speed.bonusPerLevel = 0.0f;
    }
    // Starts a fire in district 1 at once, without waiting for the danger timers. Start has to
    // come first, because it binds the district.
    std::shared_ptr<game::resources::FireContainer> Fire()
    {
        return districts->FindByNumber(1)->Fires()->ForceStartNewFire();
    }
};

TEST_F(UnitActions, WithoutAFireNothingIsAssignedAndTheOutputsStay)
{
    Start();
    Go("GO_TRY");
    EXPECT_EQ(State(), "NotAssigned");
    // These are the values the graph declares: a search that finds nothing must not overwrite the
    // outputs, not even with an empty id or a zero.
    EXPECT_EQ(truck->Fsm()->GetString("FirePointId"), "untouched");
    EXPECT_EQ(truck->Fsm()->GetInt("FireId"), -7);
    EXPECT_EQ(truck->unitModel().Parking(), nullptr);
}

TEST_F(UnitActions, AFireWithAFreeVehiclePointIsReservedForTheVehicle)
{
    Start();
    auto fire = Fire();
    ASSERT_NE(fire, nullptr);
    Go("GO_TRY");
    EXPECT_EQ(State(), "Assigned");
    EXPECT_EQ(truck->Fsm()->GetInt("FireId"), fire->FireId());
    scene::IPointController* parking = truck->unitModel().Parking();
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(parking->Id(), truck->Fsm()->GetString("FirePointId"));
    // The reservation is checked from both sides: the unit knows the point and the point carries
    // the unit's id as text. The next check shows that it is the burning building's own point
    // object, not another one with the same id.
    EXPECT_EQ(parking->AssignedId(), std::to_string(truck->model().id()));
    EXPECT_EQ(parking, fire->AssociatedBuilding()->Points()->Find(parking->Id()));
}

TEST_F(UnitActions, AFlightKeepsToTheGroundTakesDistanceOverSpeedAndFacesItsTargetWithinAThird)
{
    // The workshop's truck speed 6: ten units from (0, 0, 0) to (6, 0, 8) take 100 frames.
    AddTruckSpeedUpgrade();
    Start();
    generators->Find("UPGRADE_TRUCK_SPEED")->LevelUpFree();
    ASSERT_NEAR(truck->Speed->CalculateMovementSpeed(), 6.0f, 1e-4f);
    // The truck starts facing along negative x, about 127 degrees away from its course, so the
    // facing check below cannot pass without a real turn.
    truck->Navigation->Teleport(glm::vec3(0.0f), platform::engine::MathUtil::LookRotation({-1, 0, 0}));
    const glm::quat facing = platform::engine::MathUtil::LookRotation({6, 0, 8});
    Go("GO_FLY");
    // Counting starts at 1 because Go has already played one frame.
    int frames = 1;
    for (; frames < 40; ++frames) {
        app->Step(1.0f / 60.0f);
        Frame();
    }
    // Frame 40 of 100 lies past the first third: the flight must still be running, but the turn
    // must be over.
    EXPECT_EQ(State(), "Fly");
    EXPECT_LT(platform::engine::MathUtil::Angle(truck->view()->Rotation(), facing), 0.5f);
    // The bound of 200 ends the loop if the truck never arrives, so the state check fails instead
    // of the test hanging.
    for (; frames < 200 && State() == "Fly"; ++frames) {
        app->Step(1.0f / 60.0f);
        Frame();
    }
    EXPECT_EQ(State(), "Flown");
    // The graph's destination has height 5, yet only the ground distance counts: sqrt(36 + 64) =
    // 10. With the height it would be about 11.2 units and 112 frames, outside the tolerance.
    EXPECT_NEAR(frames, 100, 3);
    EXPECT_LT(glm::distance(truck->view()->Position(), glm::vec3(6, 0, 8)), 1e-3f);
}

TEST_F(UnitActions, AFlightWithoutSpeedWaitsWhereItIsAndLeavesOnceTheSpeedIsBuilt)
{
    // The speed upgrade exists but is not built: the unit has no speed until it is.
    AddTruckSpeedUpgrade();
    Start();
    // At speed zero, distance over speed has no finite value, so the action has to wait rather
    // than work out a duration.
    ASSERT_EQ(truck->Speed->CalculateMovementSpeed(), 0.0f);
    truck->Navigation->Teleport(glm::vec3(0.0f), platform::engine::MathUtil::LookRotation({-1, 0, 0}));
    Go("GO_FLY");
    // Half a second of frames in which the truck must neither move nor leave the state.
    for (int i = 0; i < 30; ++i) {
        app->Step(1.0f / 60.0f);
        Frame();
    }
    EXPECT_EQ(State(), "Fly");
    EXPECT_EQ(truck->view()->Position(), glm::vec3(0.0f));
    generators->Find("UPGRADE_TRUCK_SPEED")->LevelUpFree();
    int frames = 0;
    for (; frames < 300 && State() == "Fly"; ++frames) {
        app->Step(1.0f / 60.0f);
        Frame();
    }
    // It asks for its speed every half second while it waits, then flies its 100 frames.
    EXPECT_EQ(State(), "Flown");
    // 97 is the flight of 100 frames less a tolerance of 3. 133 adds the longest wait for the next
    // look at the speed, 30 frames, and the same tolerance.
    EXPECT_GE(frames, 97);
    EXPECT_LE(frames, 133);
    EXPECT_LT(glm::distance(truck->view()->Position(), glm::vec3(6, 0, 8)), 1e-3f);
}

TEST_F(UnitActions, ATankBelowTheMinimumIsEmpty)
{
    Start();
    // The border itself counts as having water: 0.19 is empty, 0.2 is not.
    struct Case {
        float water;
        const char* state;
    } cases[] = {{0.19f, "Empty"}, {0.2f, "HasWater"}};
    for (const Case& c : cases) {
        auto& tank = *truck->Deposit->Water;
        // The truck starts with a full tank. Taking out the whole amount first leaves zero, so Add
        // sets exactly the water of the case; at the border any remainder could change the answer.
        tank.Substract(tank.Amount());
        tank.Add(c.water);
        Go("GO_EMPTY");
        EXPECT_EQ(State(), c.state) << c.water;
    }
}

TEST_F(UnitActions, ATankRunningDryReportsBothEventsAndAFireOutFirstOnlyTheStart)
{
    Start();
    // The tank (10) runs dry before the fire (15) is out.
    auto fire = Fire();
    ASSERT_NE(fire, nullptr);
    // This test skips GO_TRY, so it hands the Pour state the fire id that the assignment would
    // have stored.
    truck->Fsm()->SetInt("FireId", fire->FireId());
    Go("GO_POUR");
    // At most 600 frames, ten seconds of play, in case the pour never finishes.
    for (int i = 0; i < 600 && State() == "Pour"; ++i) Frame();
    EXPECT_EQ(State(), "Poured");
    const int id = truck->model().id();
    // One started event and one finished event for the whole pour, although it spans many frames.
    EXPECT_EQ(events->heard, (std::vector<std::string>{fmt::format("started {} {}", id, fire->FireId()),
                                                       fmt::format("finished {} {}", id, fire->FireId())}));
    EXPECT_NEAR(fire->Amount(), 5.0f, 1e-3f);
    // Each unit of water taken from the tank earned the fire the tank's reward.
    EXPECT_NEAR(fire->Model().accumulatedMoney, 10.0 * 2.0, 1e-3);

    // Refilled, the second pour puts the fire out: the fire leaves in that frame, so no finished event.
    events->heard.clear();
    truck->Deposit->Water->Add(10.0f);
    Go("GO_POUR");
    for (int i = 0; i < 600 && State() == "Pour"; ++i) Frame();
    // The action still finishes and leaves the state, even though the listener hears no finished
    // event.
    EXPECT_EQ(State(), "Poured");
    EXPECT_EQ(events->heard, (std::vector<std::string>{fmt::format("started {} {}", id, fire->FireId())}));
    // Only the 5 units the fire still needed are paid, not the 10 refilled: 10 + 5 = 15 units at 2
    // each. The test's shared pointer keeps the fire readable after it has left.
    EXPECT_NEAR(fire->Model().accumulatedMoney, 15.0 * 2.0, 1e-3);
    // The first pour left the fire burning, so only the second one counts.
    EXPECT_EQ(dynamic_cast<scene::UnitSystem&>(*units).FiresPutOut(), 1);
}

} // namespace
